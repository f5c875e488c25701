<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>Клієнт</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Товар</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ім’я / назва:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Вулиця:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Місто:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;Штат:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;Поштовий індекс:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Опис:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Кількість:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>Ва&amp;га:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>&amp;Ціна:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Проміжний підсумок:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Податок з продажу:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Вартість пересилання:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Усього до сплати:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Друкувати форму</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Підсумок</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Наступний товар</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Наступне &amp;замовлення</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Шрифт</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Колір</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Введіть кількість числом.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Введіть вагу числом.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Введіть ціну числом.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Помилка введення</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Переповнення: число завелике для цього замовлення. Нічого не змінено.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Не вдалося виконати команду. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Друк недоступний: не вдалося завантажити частину Quistral, потрібну для друку.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Не встановлено жодного принтера. Додайте принтер і знову виберіть «Друкувати форму».</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Не вдалося надрукувати форму.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Сервер друку %1 не відповів, тому форму не надруковано. Перевірте, чи він працює і чи доступний, а потім знову виберіть «Друкувати форму».</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Не вдалося з’єднатися із сервером друку %1, тому форму не надруковано. Перевірте, чи він працює і чи доступний, а потім знову виберіть «Друкувати форму».</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Коли друк скасували, форма вже надійшла на принтер. Завдання друку скасовано, але сторінка ще може вийти.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Автор програми: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Про програму</translation>
    </message>
</context>
</TS>
