<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <translation>العميل</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;الاسم:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>ال&amp;شارع:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>الم&amp;دينة:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>ال&amp;ولاية:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>ال&amp;رمز البريدي:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>الو&amp;صف:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>ال&amp;كمية:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>الو&amp;زن:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>ال&amp;سعر:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>المبلغ المستحق:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>ضريبة المبيعات:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>الشحن والمناولة:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>إجمالي المبلغ المستحق:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>م&amp;لف</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;طباعة النموذج</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>ال&amp;ملخص</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>الصنف ال&amp;تالي</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>&amp;طلب جديد</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;خط</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;لون</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مسا&amp;عدة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>أدخل كمية رقمية.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>أدخل وزنًا رقميًا.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>أدخل سعرًا رقميًا.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>خطأ في الإدخال</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>جارٍ الطباعة…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>تجاوز: رقم أكبر من أن يتسع له هذا الطلب. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>تعذر إتمام الأمر. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>الطباعة غير متاحة: تعذر تحميل جزء من Quistral تحتاجه الطباعة.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>لا توجد طابعة مثبتة. أضف طابعة، ثم اختر «طباعة النموذج» مرة أخرى.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>تعذرت طباعة النموذج.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>لم يرد خادم الطباعة %1، لذا لم يُطبع النموذج. تحقق من أنه يعمل ويمكن الوصول إليه، ثم اختر «طباعة النموذج» مرة أخرى.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>تعذر الوصول إلى خادم الطباعة %1، لذا لم يُطبع النموذج. تحقق من أنه يعمل ويمكن الوصول إليه، ثم اختر «طباعة النموذج» مرة أخرى.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>كان النموذج قد وصل إلى الطابعة عندما أُلغيت الطباعة. أُلغيت مهمة الطباعة، لكن قد تخرج صفحة مع ذلك.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>برمجة Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>حول برنامجي</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>كان النموذج قد وصل إلى الطابعة عند إلغاء الطباعة، وتعذّر إلغاء مهمة الطباعة الخاصة به. قد تخرج صفحة.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>لم يرد خادم الطباعة %1 في الوقت المناسب، لكن النموذج كان قد وصل إليه. أُلغيت مهمة الطباعة، لكن قد تخرج صفحة مع ذلك.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>لم يرد خادم الطباعة %1 في الوقت المناسب، لكن النموذج كان قد وصل إليه، وتعذّر إلغاء مهمة الطباعة. قد تخرج صفحة.</translation>
    </message>
</context>
</TS>
