<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction the language is written in: RTL for right to left, else LTR.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Quistral</name>
    <message>
        <source>Customer</source>
        <extracomment>Title of the form&apos;s top group box, around the customer&apos;s name and mailing address.</extracomment>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>Title of the form&apos;s middle group box, around the item being ordered: description, quantity, weight and price.</extracomment>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Summary</source>
        <extracomment>Title of the form&apos;s bottom group box, around the order&apos;s four money figures. A group of totals, not a summary of text.</extracomment>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>Caption of the customer&apos;s name box, top left of Customer: a person&apos;s full name or a company&apos;s name, not a surname alone. &amp; marks the access key (Alt+letter), unique among the form&apos;s captions and the menu bar&apos;s titles.</extracomment>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <extracomment>Caption of the street address box, under Name in Customer. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Via:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <extracomment>Caption of the city box, in Customer&apos;s third row, left. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Città:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <extracomment>Caption of the short box after City: the customer&apos;s US state, as a two-letter code (CA for California decides the sales tax). Not a country. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>S&amp;tato (USA):</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <extracomment>Caption of the US postal code box, after State. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>C&amp;AP:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <extracomment>Caption of the box for what the item is, top of Item. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <extracomment>Caption of the box for how many of the item, second row of Item, left. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Quantità:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <extracomment>Caption of the box for the item&apos;s weight (each), second row of Item, middle. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Peso:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <extracomment>Caption of the box for the item&apos;s price (each), second row of Item, right. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>P&amp;rezzo:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <extracomment>First figure of Summary: the goods&apos; subtotal, quantity times price for every item, BEFORE sales tax and shipping. Not the amount to collect: that is Total Amount Due, two rows below.</extracomment>
        <translation>Subtotale:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <extracomment>Second figure of Summary: the US sales tax on the subtotal, charged when the customer&apos;s state is CA.</extracomment>
        <translation>Imposta sulle vendite:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <extracomment>Third figure of Summary: the charge for shipping the goods, by their weight. Use the name the language gives that charge on an order or invoice.</extracomment>
        <translation>Spese di spedizione:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <extracomment>Last figure of Summary: what the customer pays, subtotal plus sales tax plus shipping.</extracomment>
        <translation>Totale da pagare:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <extracomment>The File menu&apos;s title, first on the menu bar (the English text&apos;s spelling is the program&apos;s own; translate as File). &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <extracomment>File menu: prints the form as it stands on screen. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;Stampa modulo</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <extracomment>File menu: works out the order&apos;s figures shown in the Summary box. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;Riepilogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: closes the program. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>The Edit menu&apos;s title, second on the menu bar. &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <extracomment>Edit menu: adds the item in the Item box to the order and empties the box for the next one. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>Articolo &amp;successivo</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <extracomment>Edit menu: ends this order and empties the form for a new customer. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>&amp;Ordine successivo</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <extracomment>Edit menu: opens the font chooser for the form&apos;s text. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>&amp;Carattere</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <extracomment>Edit menu: opens the colour chooser for the Summary figures&apos; text. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>Co&amp;lore</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title, last on the menu bar. &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows who made the program. &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <extracomment>Message box after Next Item, when Quantity is empty or not a number.</extracomment>
        <translation>Inserisci una quantità numerica.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <extracomment>Message box after Next Item, when Weight is empty or not a number.</extracomment>
        <translation>Inserisci un peso numerico.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <extracomment>Message box after Next Item, when Price is empty or not a number.</extracomment>
        <translation>Inserisci un prezzo numerico.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <extracomment>Title of the three messages above: what the clerk typed is not a number.</extracomment>
        <translation>Dato non valido</translation>
    </message>
    <message>
        <source>Printing…</source>
        <extracomment>The notice shown while the form goes to the printer.</extracomment>
        <translation>Stampa in corso…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The printing notice&apos;s button: stops printing.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Quistral</source>
        <extracomment>The program&apos;s name: the main window&apos;s title and the title of its messages. Keep it as it is.</extracomment>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <extracomment>Message box, after Next Item or Summary: a number typed or worked out is beyond what the program can hold. Say that nothing on the form changed.</extracomment>
        <translation>Valore fuori limite: un numero è troppo grande per questo ordine. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <extracomment>Message box, when a command fails for any other reason (the locale&apos;s data, memory); the commands change nothing before they can fail. What went wrong follows it in English.</extracomment>
        <translation>Non è stato possibile completare il comando. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <extracomment>Message box after File &gt; Print Form, when a part of the program that prints could not be loaded. Quistral is the program&apos;s name.</extracomment>
        <translation>La stampa non è disponibile: non è stato possibile caricare una parte di Quistral necessaria per stampare.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when there is no printer. &quot;Print Form&quot; is the File menu&apos;s command: use its translation, without the access key.</extracomment>
        <translation>Nessuna stampante installata. Aggiungi una stampante, poi scegli di nuovo «Stampa modulo».</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <extracomment>Message box after File &gt; Print Form when the printer or its queue refused the page; the print system&apos;s own reason follows it.</extracomment>
        <translation>Non è stato possibile stampare il modulo.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server did not answer in time. %1 is the server&apos;s name or address (printserver.example, 192.0.2.7:631). &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>Il server di stampa %1 non ha risposto, quindi il modulo non è stato stampato. Controlla che sia in funzione e raggiungibile, poi scegli di nuovo «Stampa modulo».</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server that the user&apos;s settings name refused the connection or could not be reached. %1 is the server&apos;s name or address. &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>Il server di stampa %1 non è raggiungibile, quindi il modulo non è stato stampato. Controlla che sia in funzione e raggiungibile, poi scegli di nuovo «Stampa modulo».</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <extracomment>Message box after Cancel on the printing notice, when the whole page had already reached the printer&apos;s queue.</extracomment>
        <translation>Il modulo era già arrivato alla stampante quando la stampa è stata annullata. Il lavoro di stampa è stato annullato, ma potrebbe ancora uscire una pagina.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <extracomment>The About box&apos;s text (Help &gt; About): who wrote the program. Velloran is a name.</extracomment>
        <translation>Sviluppato da Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <extracomment>The About box&apos;s title (Help &gt; About): &quot;my program&quot; is the program speaking of itself; write it as the language titles an About box (&quot;About this program&quot;).</extracomment>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>The print server did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server did not answer in time, before its name was known. &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>Il server di stampa non ha risposto, quindi il modulo non è stato stampato. Controlla che sia in funzione e raggiungibile, poi scegli di nuovo «Stampa modulo».</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <extracomment>Message box after Cancel on the printing notice, when the whole page had already reached the printer&apos;s queue and its job could not be cancelled there.</extracomment>
        <translation>Il modulo era già arrivato alla stampante quando la stampa è stata annullata, e non è stato possibile annullare il suo lavoro di stampa. Potrebbe uscire una pagina.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <extracomment>Message box after File &gt; Print Form when the print server&apos;s time ran out after the whole page had reached it, and its job was cancelled there. %1 is the server&apos;s name or address.</extracomment>
        <translation>Il server di stampa %1 non ha risposto in tempo, ma il modulo gli era già arrivato. Il suo lavoro di stampa è stato annullato, ma potrebbe ancora uscire una pagina.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <extracomment>Message box after File &gt; Print Form when the print server&apos;s time ran out after the whole page had reached it, and its job could not be cancelled there. %1 is the server&apos;s name or address.</extracomment>
        <translation>Il server di stampa %1 non ha risposto in tempo, ma il modulo gli era già arrivato, e non è stato possibile annullare il suo lavoro di stampa. Potrebbe uscire una pagina.</translation>
    </message>
</context>
</TS>
