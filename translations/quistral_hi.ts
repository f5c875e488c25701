<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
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
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>वस्तु</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>सारांश</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>नाम(&amp;N):</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>पता(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>शहर(&amp;C):</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>राज्य(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>ज़िप कोड(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>विवरण(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>मात्रा(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>वज़न(&amp;W):</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>कीमत(&amp;R):</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>उप-योग:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>बिक्री कर:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>शिपिंग शुल्क:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>कुल देय राशि:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>फ़ॉर्म प्रिंट करें(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>सारांश(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादन(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>अगली वस्तु(&amp;N)</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>अगला ऑर्डर(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>फ़ॉन्ट(&amp;F)</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>रंग(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>परिचय(&amp;A)</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>प्रिंट हो रहा है…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>मात्रा संख्या में दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>वज़न संख्या में दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>कीमत संख्या में दर्ज करें।</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>इनपुट त्रुटि</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>ओवरफ़्लो: इस ऑर्डर के लिए कोई संख्या बहुत बड़ी है। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>आदेश पूरा नहीं हो सका। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>प्रिंट नहीं किया जा सकता: Quistral का वह हिस्सा लोड नहीं हो सका जिसकी प्रिंट करने के लिए ज़रूरत है।</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>कोई प्रिंटर इंस्टॉल नहीं है। एक प्रिंटर जोड़ें, फिर दोबारा “फ़ॉर्म प्रिंट करें” चुनें।</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>फ़ॉर्म प्रिंट नहीं हो सका।</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>प्रिंट सर्वर %1 ने जवाब नहीं दिया, इसलिए फ़ॉर्म प्रिंट नहीं हुआ। जाँचें कि सर्वर चल रहा है और उस तक पहुँचा जा सकता है, फिर दोबारा “फ़ॉर्म प्रिंट करें” चुनें।</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>प्रिंट सर्वर %1 तक पहुँचा नहीं जा सका, इसलिए फ़ॉर्म प्रिंट नहीं हुआ। जाँचें कि सर्वर चल रहा है और उस तक पहुँचा जा सकता है, फिर दोबारा “फ़ॉर्म प्रिंट करें” चुनें।</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>प्रिंटिंग रद्द किए जाने से पहले फ़ॉर्म प्रिंटर तक पहुँच चुका था। उसका प्रिंट जॉब रद्द कर दिया गया, लेकिन फिर भी एक पेज निकल सकता है।</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>प्रोग्रामर: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>प्रोग्राम के बारे में</translation>
    </message>
</context>
</TS>
