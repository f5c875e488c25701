<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Klant</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Straat:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>P&amp;laats:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>S&amp;taat:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;Postcode:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Omschrijving:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Aantal:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Gewicht:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>P&amp;rijs:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Subtotaal:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Omzetbelasting:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Verzendkosten:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Totaal te betalen:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>Formulier af&amp;drukken</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Overzicht</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Volgend artikel</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Volgende &amp;bestelling</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Lettertype</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Kleur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Bezig met afdrukken…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Voer het aantal in als getal.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Voer het gewicht in als getal.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Voer de prijs in als getal.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Invoerfout</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Overloop: een getal is te groot voor deze bestelling. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>De opdracht kon niet worden voltooid. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Afdrukken is niet mogelijk: een onderdeel van Quistral dat nodig is om af te drukken, kon niet worden geladen.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Er is geen printer geïnstalleerd. Voeg een printer toe en kies dan opnieuw “Formulier afdrukken”.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Het formulier kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>De printserver %1 reageerde niet, dus het formulier is niet afgedrukt. Controleer of de server draait en bereikbaar is en kies dan opnieuw “Formulier afdrukken”.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>De printserver %1 was niet bereikbaar, dus het formulier is niet afgedrukt. Controleer of de server draait en bereikbaar is en kies dan opnieuw “Formulier afdrukken”.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Het formulier was al bij de printer aangekomen toen het afdrukken werd geannuleerd. De afdruktaak is geannuleerd, maar er kan nog een pagina uit de printer komen.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Geprogrammeerd door Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Over dit programma</translation>
    </message>
</context>
</TS>
