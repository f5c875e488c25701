<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Via:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Città:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>S&amp;tato:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>C&amp;AP:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Quantità:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Peso:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>P&amp;rezzo:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Importo dovuto:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Imposta sulle vendite:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Spedizione e gestione:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Totale dovuto:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Stampa modulo</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Riepilogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Articolo &amp;successivo</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>&amp;Ordine successivo</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Carattere</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>Co&amp;lore</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Inserisci una quantità numerica.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Inserisci un peso numerico.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Inserisci un prezzo numerico.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Errore di convalida</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Stampa in corso…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Overflow: un numero è troppo grande per questo ordine. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Non è stato possibile completare il comando. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>La stampa non è disponibile: non è stato possibile caricare una parte di Quistral necessaria per stampare.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Nessuna stampante installata. Aggiungi una stampante, poi scegli di nuovo Stampa modulo.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Non è stato possibile stampare il modulo.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Il server di stampa %1 non ha risposto, quindi il modulo non è stato stampato. Controlla che sia in funzione e raggiungibile, poi scegli di nuovo Stampa modulo.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Il server di stampa %1 non è raggiungibile, quindi il modulo non è stato stampato. Controlla che sia in funzione e raggiungibile, poi scegli di nuovo Stampa modulo.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Il modulo era già arrivato alla stampante quando la stampa è stata annullata. Il lavoro di stampa è stato annullato, ma potrebbe ancora uscire una pagina.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Programmato da Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Informazioni sul mio programma</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>Il modulo era già arrivato alla stampante quando la stampa è stata annullata, e non è stato possibile annullare il suo lavoro di stampa. Potrebbe uscire una pagina.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>Il server di stampa %1 non ha risposto in tempo, ma il modulo gli era già arrivato. Il suo lavoro di stampa è stato annullato, ma potrebbe ancora uscire una pagina.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>Il server di stampa %1 non ha risposto in tempo, ma il modulo gli era già arrivato, e non è stato possibile annullare il suo lavoro di stampa. Potrebbe uscire una pagina.</translation>
    </message>
</context>
</TS>
