<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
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
        <translation>Kund</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Gata:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;Delstat:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;Postnummer:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beskrivning:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Antal:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Vikt:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>P&amp;ris:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Belopp att betala:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Försäljningsskatt:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Frakt och hantering:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Totalt att betala:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>Ar&amp;kiv</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Skriv ut formulär</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>S&amp;ammanfattning</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>R&amp;edigera</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Nästa artikel</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Nästa &amp;beställning</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Teckensnitt</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Färg</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Ange ett antal i siffror.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Ange en vikt i siffror.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Ange ett pris i siffror.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Valideringsfel</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Skriver ut…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>För stort tal: ett tal ryms inte i den här beställningen. Inget har ändrats.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Kommandot kunde inte slutföras. Inget har ändrats.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Utskrift är inte tillgänglig: en del av Quistral som behövs för utskrift kunde inte läsas in.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Ingen skrivare är installerad. Lägg till en skrivare och välj sedan Skriv ut formulär igen.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Formuläret kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Utskriftsservern %1 svarade inte, så formuläret skrevs inte ut. Kontrollera att den är igång och kan nås och välj sedan Skriv ut formulär igen.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Utskriftsservern %1 kunde inte nås, så formuläret skrevs inte ut. Kontrollera att den är igång och kan nås och välj sedan Skriv ut formulär igen.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Formuläret hade redan nått skrivaren när utskriften avbröts. Utskriftsjobbet avbröts, men en sida kan ändå komma ut.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Programmerat av Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Om mitt program</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>Formuläret hade redan nått skrivaren när utskriften avbröts, och dess utskriftsjobb kunde inte avbrytas. En sida kan komma ut.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>Utskriftsservern %1 svarade inte i tid, men formuläret hade redan nått den. Utskriftsjobbet avbröts, men en sida kan ändå komma ut.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>Utskriftsservern %1 svarade inte i tid, men formuläret hade redan nått den, och utskriftsjobbet kunde inte avbrytas. En sida kan komma ut.</translation>
    </message>
</context>
</TS>
