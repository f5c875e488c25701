<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="en">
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
        <translation>Kustomer</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Buod</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Pa&amp;ngalan:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Kalye:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Lungsod:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;Estado:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>&amp;Zip code:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Paglalarawan:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Dami:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Bigat:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>P&amp;resyo:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Buwis sa Pagbebenta:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Bayad sa Pagpapadala:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Kabuuang Babayaran:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>I-&amp;print ang Form</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Buod</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lumabas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;I-edit</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Susunod na Item</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Susunod na &amp;Order</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Kulay</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Tulong</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tungkol</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Nagpi-print…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Ilagay ang dami bilang numero.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Ilagay ang bigat bilang numero.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Ilagay ang presyo bilang numero.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Mali sa Input</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Sobra sa limitasyon: masyadong malaki ang isang numero para sa order na ito. Walang binago.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Hindi natapos ang utos. Walang binago.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Hindi makapag-print: hindi ma-load ang isang bahagi ng Quistral na kailangan sa pag-print.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Walang naka-install na printer. Magdagdag ng printer, saka piliin muli ang “I-print ang Form”.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Hindi na-print ang form.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Hindi sumagot ang print server na %1, kaya hindi na-print ang form. Tiyaking tumatakbo ito at naaabot, saka piliin muli ang “I-print ang Form”.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Hindi maabot ang print server na %1, kaya hindi na-print ang form. Tiyaking tumatakbo ito at naaabot, saka piliin muli ang “I-print ang Form”.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Nakarating na sa printer ang form nang kanselahin ang pag-print. Kinansela ang print job nito, pero maaaring may lumabas pa ring pahina.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Ginawa ni Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Tungkol sa Programa</translation>
    </message>
</context>
</TS>
