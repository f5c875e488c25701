<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Straße:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>St&amp;aat:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;PLZ:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>Men&amp;ge:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>Ge&amp;wicht:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>P&amp;reis:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Zu zahlender Betrag:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Umsatzsteuer:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Versand und Bearbeitung:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Gesamtbetrag:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>Formular &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Zusammenfassung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Nächster Artikel</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Nächste &amp;Bestellung</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Geben Sie eine Menge als Zahl ein.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Geben Sie ein Gewicht als Zahl ein.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Geben Sie einen Preis als Zahl ein.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Überlauf: Eine Zahl ist für diese Bestellung zu groß. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Der Befehl konnte nicht ausgeführt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Drucken ist nicht möglich: Ein Teil von Quistral, der zum Drucken nötig ist, konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Es ist kein Drucker eingerichtet. Richten Sie einen Drucker ein und wählen Sie dann erneut „Formular drucken“.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Das Formular konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Der Druckserver %1 hat nicht geantwortet, daher wurde das Formular nicht gedruckt. Prüfen Sie, ob er läuft und erreichbar ist, und wählen Sie dann erneut „Formular drucken“.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Der Druckserver %1 war nicht erreichbar, daher wurde das Formular nicht gedruckt. Prüfen Sie, ob er läuft und erreichbar ist, und wählen Sie dann erneut „Formular drucken“.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Das Formular war schon beim Drucker angekommen, als das Drucken abgebrochen wurde. Der Druckauftrag wurde abgebrochen, es kann aber noch eine Seite herauskommen.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Programmiert von Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Über mein Programm</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>Das Formular war schon beim Drucker angekommen, als das Drucken abgebrochen wurde, und der Druckauftrag konnte nicht abgebrochen werden. Es kann eine Seite herauskommen.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>Der Druckserver %1 hat nicht rechtzeitig geantwortet, das Formular war aber schon bei ihm angekommen. Der Druckauftrag wurde abgebrochen, es kann aber noch eine Seite herauskommen.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>Der Druckserver %1 hat nicht rechtzeitig geantwortet, das Formular war aber schon bei ihm angekommen, und der Druckauftrag konnte nicht abgebrochen werden. Es kann eine Seite herauskommen.</translation>
    </message>
</context>
</TS>
