<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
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
        <translation>مشتری</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>کالا</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>خلاصه</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;نام:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;خیابان:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;شهر:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;ایالت:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;کد پستی:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;توضیحات:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;مقدار:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>و&amp;زن:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>&amp;قیمت:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>جمع جزء:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>مالیات بر فروش:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>هزینهٔ ارسال:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>جمع کل قابل پرداخت:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;چاپ فرم</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;خلاصه</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خ&amp;روج</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;کالای بعدی</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>&amp;سفارش بعدی</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;قلم</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;رنگ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;درباره</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>در حال چاپ…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>مقدار را به‌صورت عدد وارد کنید.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>وزن را به‌صورت عدد وارد کنید.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>قیمت را به‌صورت عدد وارد کنید.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>خطای ورودی</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>سرریز: عددی برای این سفارش بیش از حد بزرگ است. هیچ تغییری داده نشد.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>فرمان کامل نشد. هیچ تغییری داده نشد.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>چاپ ممکن نیست: بخشی از Quistral که برای چاپ لازم است بارگذاری نشد.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>هیچ چاپگری نصب نشده است. یک چاپگر اضافه کنید و سپس دوباره «چاپ فرم» را انتخاب کنید.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>فرم چاپ نشد.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>سرور چاپ ⁨%1⁩ پاسخ نداد، بنابراین فرم چاپ نشد. بررسی کنید که سرور در حال اجرا و در دسترس باشد، سپس دوباره «چاپ فرم» را انتخاب کنید.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>سرور چاپ ⁨%1⁩ در دسترس نبود، بنابراین فرم چاپ نشد. بررسی کنید که سرور در حال اجرا و در دسترس باشد، سپس دوباره «چاپ فرم» را انتخاب کنید.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>هنگامی که چاپ لغو شد، فرم به چاپگر رسیده بود. کار چاپ لغو شد، اما ممکن است هنوز صفحه‌ای چاپ شود.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>برنامه‌نویس: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>دربارهٔ برنامه</translation>
    </message>
</context>
</TS>
