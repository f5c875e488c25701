<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>Ca&amp;lle:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>C&amp;iudad:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;Estado:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>Código &amp;postal:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>Can&amp;tidad:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>Pes&amp;o:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>P&amp;recio:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Importe a pagar:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Impuesto sobre ventas:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Envío y manipulación:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Total a pagar:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Imprimir formulario</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Edi&amp;ción</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Artículo &amp;siguiente</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Pedido si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Introduzca una cantidad numérica.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Introduzca un peso numérico.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Introduzca un precio numérico.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Error de validación</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimiendo…</translation>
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
        <translation>Desbordamiento: un número es demasiado grande para este pedido. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>No se pudo completar la operación. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>La impresión no está disponible: no se pudo cargar una parte de Quistral que la impresión necesita.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>No hay ninguna impresora instalada. Añada una impresora y vuelva a elegir Imprimir formulario.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>No se pudo imprimir el formulario.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>El servidor de impresión %1 no respondió, así que el formulario no se imprimió. Compruebe que está en marcha y se puede alcanzar, y vuelva a elegir Imprimir formulario.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>No se pudo alcanzar el servidor de impresión %1, así que el formulario no se imprimió. Compruebe que está en marcha y se puede alcanzar, y vuelva a elegir Imprimir formulario.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>El formulario ya había llegado a la impresora cuando se canceló la impresión. Su trabajo de impresión se canceló, pero aún puede salir una página.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Programado por Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Acerca de mi programa</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>El formulario ya había llegado a la impresora cuando se canceló la impresión, y su trabajo de impresión no se pudo cancelar. Puede salir una página.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>El servidor de impresión %1 no respondió a tiempo, pero el formulario ya le había llegado. Su trabajo de impresión se canceló, pero aún puede salir una página.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>El servidor de impresión %1 no respondió a tiempo, pero el formulario ya le había llegado, y su trabajo de impresión no se pudo cancelar. Puede salir una página.</translation>
    </message>
</context>
</TS>
