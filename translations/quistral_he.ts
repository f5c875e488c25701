<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction the language is written in: RTL for right to left, else LTR.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Quistral</name>
    <message>
        <source>Customer</source>
        <extracomment>Title of the form&apos;s top group box, around the customer&apos;s name and mailing address.</extracomment>
        <translation>לקוח</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>Title of the form&apos;s middle group box, around the item being ordered: description, quantity, weight and price.</extracomment>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Summary</source>
        <extracomment>Title of the form&apos;s bottom group box, around the order&apos;s four money figures. A group of totals, not a summary of text.</extracomment>
        <translation>סיכום</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>Caption of the customer&apos;s name box, top left of Customer: a person&apos;s full name or a company&apos;s name, not a surname alone. &amp; marks the access key (Alt+letter), unique among the form&apos;s captions and the menu bar&apos;s titles.</extracomment>
        <translation>&amp;שם:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <extracomment>Caption of the street address box, under Name in Customer. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;רחוב:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <extracomment>Caption of the city box, in Customer&apos;s third row, left. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;עיר:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <extracomment>Caption of the short box after City: the customer&apos;s US state, as a two-letter code (CA for California decides the sales tax). Not a country. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;מדינה (ארה״ב):</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <extracomment>Caption of the US postal code box, after State. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>מיק&amp;וד:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <extracomment>Caption of the box for what the item is, top of Item. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;תיאור:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <extracomment>Caption of the box for how many of the item, second row of Item, left. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;כמות:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <extracomment>Caption of the box for the item&apos;s weight (each), second row of Item, middle. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>מש&amp;קל:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <extracomment>Caption of the box for the item&apos;s price (each), second row of Item, right. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>מ&amp;חיר:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <extracomment>First figure of Summary: the goods&apos; subtotal, quantity times price for every item, BEFORE sales tax and shipping. Not the amount to collect: that is Total Amount Due, two rows below.</extracomment>
        <translation>סכום ביניים:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <extracomment>Second figure of Summary: the US sales tax on the subtotal, charged when the customer&apos;s state is CA.</extracomment>
        <translation>מס מכירות:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <extracomment>Third figure of Summary: the charge for shipping the goods, by their weight. Use the name the language gives that charge on an order or invoice.</extracomment>
        <translation>דמי משלוח:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <extracomment>Last figure of Summary: what the customer pays, subtotal plus sales tax plus shipping.</extracomment>
        <translation>סך הכול לתשלום:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <extracomment>The File menu&apos;s title, first on the menu bar (the English text&apos;s spelling is the program&apos;s own; translate as File). &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>קו&amp;בץ</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <extracomment>File menu: prints the form as it stands on screen. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;הדפסת הטופס</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <extracomment>File menu: works out the order&apos;s figures shown in the Summary box. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;סיכום</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: closes the program. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>The Edit menu&apos;s title, second on the menu bar. &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>עריכ&amp;ה</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <extracomment>Edit menu: adds the item in the Item box to the order and empties the box for the next one. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>הפריט ה&amp;בא</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <extracomment>Edit menu: ends this order and empties the form for a new customer. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>ה&amp;זמנה חדשה</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <extracomment>Edit menu: opens the font chooser for the form&apos;s text. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>&amp;גופן</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <extracomment>Edit menu: opens the colour chooser for the Summary figures&apos; text. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>&amp;צבע</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title, last on the menu bar. &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows who made the program. &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <extracomment>Message box after Next Item, when Quantity is empty or not a number.</extracomment>
        <translation>יש להזין כמות במספרים.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <extracomment>Message box after Next Item, when Weight is empty or not a number.</extracomment>
        <translation>יש להזין משקל במספרים.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <extracomment>Message box after Next Item, when Price is empty or not a number.</extracomment>
        <translation>יש להזין מחיר במספרים.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <extracomment>Title of the three messages above: what the clerk typed is not a number.</extracomment>
        <translation>שגיאת קלט</translation>
    </message>
    <message>
        <source>Printing…</source>
        <extracomment>The notice shown while the form goes to the printer.</extracomment>
        <translation>מדפיס…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The printing notice&apos;s button: stops printing.</extracomment>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Quistral</source>
        <extracomment>The program&apos;s name: the main window&apos;s title and the title of its messages. Keep it as it is.</extracomment>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <extracomment>Message box, after Next Item or Summary: a number typed or worked out is beyond what the program can hold. Say that nothing on the form changed.</extracomment>
        <translation>חריגה: מספר גדול מדי עבור הזמנה זו. דבר לא שונה.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <extracomment>Message box, when a command fails for any other reason (the locale&apos;s data, memory); the commands change nothing before they can fail. What went wrong follows it in English.</extracomment>
        <translation>לא ניתן היה להשלים את הפקודה. דבר לא שונה.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <extracomment>Message box after File &gt; Print Form, when a part of the program that prints could not be loaded. Quistral is the program&apos;s name.</extracomment>
        <translation>ההדפסה אינה זמינה: לא ניתן היה לטעון רכיב של Quistral שנדרש להדפסה.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when there is no printer. &quot;Print Form&quot; is the File menu&apos;s command: use its translation, without the access key.</extracomment>
        <translation>לא מותקנת מדפסת. יש להוסיף מדפסת ולבחור שוב ב„הדפסת הטופס”.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <extracomment>Message box after File &gt; Print Form when the printer or its queue refused the page; the print system&apos;s own reason follows it.</extracomment>
        <translation>לא ניתן היה להדפיס את הטופס.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server did not answer in time. %1 is the server&apos;s name or address (printserver.example, 192.0.2.7:631). &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>שרת ההדפסה %1 לא ענה, ולכן הטופס לא הודפס. יש לוודא שהוא פועל ונגיש, ולבחור שוב ב„הדפסת הטופס”.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server that the user&apos;s settings name refused the connection or could not be reached. %1 is the server&apos;s name or address. &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>לא ניתן היה להגיע לשרת ההדפסה %1, ולכן הטופס לא הודפס. יש לוודא שהוא פועל ונגיש, ולבחור שוב ב„הדפסת הטופס”.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <extracomment>Message box after Cancel on the printing notice, when the whole page had already reached the printer&apos;s queue.</extracomment>
        <translation>הטופס כבר הגיע למדפסת כשההדפסה בוטלה. עבודת ההדפסה בוטלה, אך ייתכן שעדיין יצא דף.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <extracomment>The About box&apos;s text (Help &gt; About): who wrote the program. Velloran is a name.</extracomment>
        <translation>פותח על ידי Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <extracomment>The About box&apos;s title (Help &gt; About): &quot;my program&quot; is the program speaking of itself; write it as the language titles an About box (&quot;About this program&quot;).</extracomment>
        <translation>אודות התוכנית</translation>
    </message>
    <message>
        <source>The print server did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server did not answer in time, before its name was known. &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>שרת ההדפסה לא ענה, ולכן הטופס לא הודפס. יש לוודא שהוא פועל ונגיש, ולבחור שוב ב„הדפסת הטופס”.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <extracomment>Message box after Cancel on the printing notice, when the whole page had already reached the printer&apos;s queue and its job could not be cancelled there.</extracomment>
        <translation>הטופס כבר הגיע למדפסת כשההדפסה בוטלה, ולא ניתן היה לבטל את עבודת ההדפסה שלו. ייתכן שיודפס דף.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <extracomment>Message box after File &gt; Print Form when the print server&apos;s time ran out after the whole page had reached it, and its job was cancelled there. %1 is the server&apos;s name or address.</extracomment>
        <translation>שרת ההדפסה %1 לא ענה בזמן, אבל הטופס כבר הגיע אליו. עבודת ההדפסה בוטלה, אבל ייתכן שעדיין יודפס דף.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <extracomment>Message box after File &gt; Print Form when the print server&apos;s time ran out after the whole page had reached it, and its job could not be cancelled there. %1 is the server&apos;s name or address.</extracomment>
        <translation>שרת ההדפסה %1 לא ענה בזמן, אבל הטופס כבר הגיע אליו, ולא ניתן היה לבטל את עבודת ההדפסה. ייתכן שיודפס דף.</translation>
    </message>
</context>
</TS>
