<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Quistral</name>
    <message>
        <source>Customer</source>
        <translation>לקוח</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>סיכום</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;שם:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;רחוב:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;עיר:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;מדינה:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>מיק&amp;וד:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;תיאור:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;כמות:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>מש&amp;קל:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>מ&amp;חיר:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>סכום לתשלום:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>מס מכירה:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>משלוח וטיפול:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>סך הכול לתשלום:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>קו&amp;בץ</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;הדפסת הטופס</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;סיכום</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>עריכ&amp;ה</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>הפריט ה&amp;בא</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>ה&amp;זמנה חדשה</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;גופן</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;צבע</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>יש להזין כמות במספרים.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>יש להזין משקל במספרים.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>יש להזין מחיר במספרים.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>שגיאת אימות</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>מדפיס…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>גלישה: מספר גדול מדי עבור הזמנה זו. דבר לא שונה.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>לא ניתן היה להשלים את הפקודה. דבר לא שונה.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>ההדפסה אינה זמינה: לא ניתן היה לטעון רכיב של Quistral שנדרש להדפסה.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>לא מותקנת מדפסת. יש להוסיף מדפסת ולבחור שוב ב„הדפסת הטופס”.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>לא ניתן היה להדפיס את הטופס.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>שרת ההדפסה %1 לא ענה, ולכן הטופס לא הודפס. יש לוודא שהוא פועל ונגיש, ולבחור שוב ב„הדפסת הטופס”.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>לא ניתן היה להגיע לשרת ההדפסה %1, ולכן הטופס לא הודפס. יש לוודא שהוא פועל ונגיש, ולבחור שוב ב„הדפסת הטופס”.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>הטופס כבר הגיע למדפסת כשההדפסה בוטלה. עבודת ההדפסה בוטלה, אך ייתכן שעדיין יצא דף.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>תוכנת על ידי Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>אודות התוכנה שלי</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>הטופס כבר הגיע למדפסת כשההדפסה בוטלה, ולא ניתן היה לבטל את עבודת ההדפסה שלו. ייתכן שיודפס דף.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>שרת ההדפסה %1 לא ענה בזמן, אבל הטופס כבר הגיע אליו. עבודת ההדפסה בוטלה, אבל ייתכן שעדיין יודפס דף.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>שרת ההדפסה %1 לא ענה בזמן, אבל הטופס כבר הגיע אליו, ולא ניתן היה לבטל את עבודת ההדפסה. ייתכן שיודפס דף.</translation>
    </message>
</context>
</TS>
