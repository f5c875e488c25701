<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Klient</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwisko:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Ulica:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>Mi&amp;asto:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;Stan:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;Kod pocztowy:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Opis:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Ilość:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Waga:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>&amp;Cena:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Kwota należna:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Podatek od sprzedaży:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Wysyłka i obsługa:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Razem do zapłaty:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Drukuj formularz</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Podsumowanie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Następna &amp;pozycja</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Następne &amp;zamówienie</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Czcionka</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Kolor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Wpisz ilość jako liczbę.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Wpisz wagę jako liczbę.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Wpisz cenę jako liczbę.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Błąd danych</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Drukowanie…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Przepełnienie: liczba jest za duża dla tego zamówienia. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Nie udało się wykonać polecenia. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Drukowanie jest niedostępne: nie udało się wczytać części Quistral potrzebnej do drukowania.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Nie zainstalowano żadnej drukarki. Dodaj drukarkę, a następnie ponownie wybierz Drukuj formularz.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Nie udało się wydrukować formularza.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Serwer wydruku %1 nie odpowiedział, więc formularz nie został wydrukowany. Sprawdź, czy działa i jest osiągalny, a następnie ponownie wybierz Drukuj formularz.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Serwer wydruku %1 jest nieosiągalny, więc formularz nie został wydrukowany. Sprawdź, czy działa i jest osiągalny, a następnie ponownie wybierz Drukuj formularz.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Formularz dotarł już do drukarki, gdy drukowanie anulowano. Zadanie drukowania zostało anulowane, ale strona może jeszcze zostać wydrukowana.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Autor: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>O moim programie</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>Formularz dotarł już do drukarki, gdy anulowano drukowanie, a jego zadania drukowania nie udało się anulować. Może wyjść strona.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>Serwer wydruku %1 nie odpowiedział na czas, ale formularz już do niego dotarł. Zadanie drukowania zostało anulowane, ale strona może jeszcze wyjść.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>Serwer wydruku %1 nie odpowiedział na czas, ale formularz już do niego dotarł, a zadania drukowania nie udało się anulować. Może wyjść strona.</translation>
    </message>
</context>
</TS>
