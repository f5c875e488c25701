<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <translation>Покупатель</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Товар</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Улица:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Город:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;Штат:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>Инд&amp;екс:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Описание:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Количество:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Вес:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>&amp;Цена:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Сумма к оплате:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Налог с продаж:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Доставка и обработка:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Итого к оплате:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Печать формы</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Итог</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Следующий &amp;товар</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Следующий &amp;заказ</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Шрифт</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Цвет</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Введите количество числом.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Введите вес числом.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Введите цену числом.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Ошибка ввода</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Переполнение: число слишком велико для этого заказа. Ничего не изменено.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Не удалось выполнить команду. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Печать недоступна: не удалось загрузить часть Quistral, нужную для печати.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Принтер не установлен. Добавьте принтер и снова выберите «Печать формы».</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Не удалось напечатать форму.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Сервер печати %1 не ответил, поэтому форма не напечатана. Проверьте, что он работает и доступен, и снова выберите «Печать формы».</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Сервер печати %1 недоступен, поэтому форма не напечатана. Проверьте, что он работает и доступен, и снова выберите «Печать формы».</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Форма уже дошла до принтера, когда печать была отменена. Задание печати отменено, но страница всё ещё может выйти.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Автор программы: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>О моей программе</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>Форма уже попала на принтер, когда печать была отменена, и её задание печати отменить не удалось. Страница может быть напечатана.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>Сервер печати %1 не ответил вовремя, но форма уже попала к нему. Задание печати отменено, но страница всё же может быть напечатана.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>Сервер печати %1 не ответил вовремя, но форма уже попала к нему, и задание печати отменить не удалось. Страница может быть напечатана.</translation>
    </message>
</context>
</TS>
