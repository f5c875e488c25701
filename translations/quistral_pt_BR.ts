<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Quistral</name>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>R&amp;ua:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Cidade:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;Estado:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>CE&amp;P:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrição:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Quantidade:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>Pe&amp;so:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>P&amp;reço:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Valor devido:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Imposto sobre vendas:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Frete e manuseio:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Total devido:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Imprimir formulário</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Resumo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Edi&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Próximo item</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Próximo pe&amp;dido</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fonte</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Cor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Digite uma quantidade numérica.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Digite um peso numérico.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Digite um preço numérico.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Erro de validação</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimindo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Estouro: um número é grande demais para este pedido. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Não foi possível concluir o comando. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>A impressão não está disponível: não foi possível carregar uma parte do Quistral necessária para imprimir.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Nenhuma impressora está instalada. Adicione uma impressora e escolha Imprimir formulário novamente.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Não foi possível imprimir o formulário.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>O servidor de impressão %1 não respondeu, então o formulário não foi impresso. Verifique se ele está funcionando e acessível e escolha Imprimir formulário novamente.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Não foi possível acessar o servidor de impressão %1, então o formulário não foi impresso. Verifique se ele está funcionando e acessível e escolha Imprimir formulário novamente.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>O formulário já tinha chegado à impressora quando a impressão foi cancelada. O trabalho de impressão foi cancelado, mas uma página ainda pode sair.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Programado por Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Sobre o meu programa</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>O formulário já tinha chegado à impressora quando a impressão foi cancelada, e o trabalho de impressão não pôde ser cancelado. Uma página pode sair.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>O servidor de impressão %1 não respondeu a tempo, mas o formulário já tinha chegado a ele. O trabalho de impressão foi cancelado, mas uma página ainda pode sair.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>O servidor de impressão %1 não respondeu a tempo, mas o formulário já tinha chegado a ele, e o trabalho de impressão não pôde ser cancelado. Uma página pode sair.</translation>
    </message>
</context>
</TS>
