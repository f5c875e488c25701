<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>Zákazník</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Jméno / firma:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Ulice:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Město:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>S&amp;tát:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;PSČ:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>Pop&amp;is:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>M&amp;nožství:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Hmotnost:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>&amp;Cena:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Mezisoučet:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Daň z prodeje:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Poštovné a balné:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Celkem k úhradě:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Tisk formuláře</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Souhrn</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Další položka</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Další &amp;objednávka</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Písmo</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Barva</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Probíhá tisk…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Zadejte množství jako číslo.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Zadejte hmotnost jako číslo.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Zadejte cenu jako číslo.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Chyba zadání</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Přetečení: číslo je pro tuto objednávku příliš velké. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Příkaz se nepodařilo dokončit. Nic nebylo změněno.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Tisk není k dispozici: část programu Quistral potřebnou k tisku se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Není nainstalována žádná tiskárna. Přidejte tiskárnu a pak znovu zvolte „Tisk formuláře“.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Formulář se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Tiskový server %1 neodpověděl, a proto formulář nebyl vytištěn. Zkontrolujte, zda běží a je dosažitelný, a pak znovu zvolte „Tisk formuláře“.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Tiskový server %1 nebyl dosažitelný, a proto formulář nebyl vytištěn. Zkontrolujte, zda běží a je dosažitelný, a pak znovu zvolte „Tisk formuláře“.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Když byl tisk zrušen, formulář už dorazil do tiskárny. Tisková úloha byla zrušena, ale stránka se přesto může vytisknout.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Naprogramoval Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>O programu</translation>
    </message>
</context>
</TS>
