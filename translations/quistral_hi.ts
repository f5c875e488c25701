<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>The direction the language is written in: RTL for right to left, else LTR.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Quistral</name>
    <message>
        <source>Customer</source>
        <extracomment>Title of the form&apos;s top group box, around the customer&apos;s name and mailing address.</extracomment>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>Title of the form&apos;s middle group box, around the item being ordered: description, quantity, weight and price.</extracomment>
        <translation>वस्तु</translation>
    </message>
    <message>
        <source>Summary</source>
        <extracomment>Title of the form&apos;s bottom group box, around the order&apos;s four money figures. A group of totals, not a summary of text.</extracomment>
        <translation>सारांश</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>Caption of the customer&apos;s name box, top left of Customer: a person&apos;s full name or a company&apos;s name, not a surname alone. &amp; marks the access key (Alt+letter), unique among the form&apos;s captions and the menu bar&apos;s titles.</extracomment>
        <translation>नाम(&amp;N):</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <extracomment>Caption of the street address box, under Name in Customer. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>पता(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <extracomment>Caption of the city box, in Customer&apos;s third row, left. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>शहर(&amp;C):</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <extracomment>Caption of the short box after City: the customer&apos;s US state, as a two-letter code (CA for California decides the sales tax). Not a country. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>राज्य(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <extracomment>Caption of the US postal code box, after State. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>ज़िप कोड(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <extracomment>Caption of the box for what the item is, top of Item. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>विवरण(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <extracomment>Caption of the box for how many of the item, second row of Item, left. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>मात्रा(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <extracomment>Caption of the box for the item&apos;s weight (each), second row of Item, middle. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>वज़न(&amp;W):</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <extracomment>Caption of the box for the item&apos;s price (each), second row of Item, right. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>कीमत(&amp;R):</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <extracomment>First figure of Summary: the goods&apos; subtotal, quantity times price for every item, BEFORE sales tax and shipping. Not the amount to collect: that is Total Amount Due, two rows below.</extracomment>
        <translation>उप-योग:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <extracomment>Second figure of Summary: the US sales tax on the subtotal, charged when the customer&apos;s state is CA.</extracomment>
        <translation>बिक्री कर:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <extracomment>Third figure of Summary: the charge for shipping the goods, by their weight. Use the name the language gives that charge on an order or invoice.</extracomment>
        <translation>शिपिंग शुल्क:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <extracomment>Last figure of Summary: what the customer pays, subtotal plus sales tax plus shipping.</extracomment>
        <translation>कुल देय राशि:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <extracomment>The File menu&apos;s title, first on the menu bar (the English text&apos;s spelling is the program&apos;s own; translate as File). &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <extracomment>File menu: prints the form as it stands on screen. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>फ़ॉर्म प्रिंट करें(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <extracomment>File menu: works out the order&apos;s figures shown in the Summary box. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>सारांश(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: closes the program. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>The Edit menu&apos;s title, second on the menu bar. &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>संपादन(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <extracomment>Edit menu: adds the item in the Item box to the order and empties the box for the next one. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>अगली वस्तु(&amp;N)</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <extracomment>Edit menu: ends this order and empties the form for a new customer. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>अगला ऑर्डर(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <extracomment>Edit menu: opens the font chooser for the form&apos;s text. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>फ़ॉन्ट(&amp;F)</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <extracomment>Edit menu: opens the colour chooser for the Summary figures&apos; text. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>रंग(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title, last on the menu bar. &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows who made the program. &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>परिचय(&amp;A)</translation>
    </message>
    <message>
        <source>Printing…</source>
        <extracomment>The notice shown while the form goes to the printer.</extracomment>
        <translation>प्रिंट हो रहा है…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The printing notice&apos;s button: stops printing.</extracomment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <extracomment>Message box after Next Item, when Quantity is empty or not a number.</extracomment>
        <translation>मात्रा संख्या में दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <extracomment>Message box after Next Item, when Weight is empty or not a number.</extracomment>
        <translation>वज़न संख्या में दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <extracomment>Message box after Next Item, when Price is empty or not a number.</extracomment>
        <translation>कीमत संख्या में दर्ज करें।</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <extracomment>Title of the three messages above: what the clerk typed is not a number.</extracomment>
        <translation>इनपुट त्रुटि</translation>
    </message>
    <message>
        <source>Quistral</source>
        <extracomment>The program&apos;s name: the main window&apos;s title and the title of its messages. Keep it as it is.</extracomment>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <extracomment>Message box, after Next Item or Summary: a number typed or worked out is beyond what the program can hold. Say that nothing on the form changed.</extracomment>
        <translation>ओवरफ़्लो: इस ऑर्डर के लिए कोई संख्या बहुत बड़ी है। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <extracomment>Message box, when a command fails for any other reason (the locale&apos;s data, memory); the commands change nothing before they can fail. What went wrong follows it in English.</extracomment>
        <translation>यह कार्य पूरा नहीं हो सका। कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <extracomment>Message box after File &gt; Print Form, when a part of the program that prints could not be loaded. Quistral is the program&apos;s name.</extracomment>
        <translation>प्रिंट नहीं किया जा सकता: Quistral का वह हिस्सा लोड नहीं हो सका जिसकी प्रिंट करने के लिए ज़रूरत है।</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when there is no printer. &quot;Print Form&quot; is the File menu&apos;s command: use its translation, without the access key.</extracomment>
        <translation>कोई प्रिंटर इंस्टॉल नहीं है। एक प्रिंटर जोड़ें, फिर दोबारा “फ़ॉर्म प्रिंट करें” चुनें।</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <extracomment>Message box after File &gt; Print Form when the printer or its queue refused the page; the print system&apos;s own reason follows it.</extracomment>
        <translation>फ़ॉर्म प्रिंट नहीं हो सका।</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server did not answer in time. %1 is the server&apos;s name or address (printserver.example, 192.0.2.7:631). &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>प्रिंट सर्वर %1 ने जवाब नहीं दिया, इसलिए फ़ॉर्म प्रिंट नहीं हुआ। जाँचें कि सर्वर चल रहा है और उस तक पहुँचा जा सकता है, फिर दोबारा “फ़ॉर्म प्रिंट करें” चुनें।</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server that the user&apos;s settings name refused the connection or could not be reached. %1 is the server&apos;s name or address. &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>प्रिंट सर्वर %1 तक पहुँचा नहीं जा सका, इसलिए फ़ॉर्म प्रिंट नहीं हुआ। जाँचें कि सर्वर चल रहा है और उस तक पहुँचा जा सकता है, फिर दोबारा “फ़ॉर्म प्रिंट करें” चुनें।</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <extracomment>Message box after Cancel on the printing notice, when the whole page had already reached the printer&apos;s queue.</extracomment>
        <translation>प्रिंटिंग रद्द किए जाने से पहले फ़ॉर्म प्रिंटर तक पहुँच चुका था। उसका प्रिंट जॉब रद्द कर दिया गया, लेकिन फिर भी एक पेज निकल सकता है।</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <extracomment>The About box&apos;s text (Help &gt; About): who wrote the program. Velloran is a name.</extracomment>
        <translation>प्रोग्रामर: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <extracomment>The About box&apos;s title (Help &gt; About): &quot;my program&quot; is the program speaking of itself; write it as the language titles an About box (&quot;About this program&quot;).</extracomment>
        <translation>प्रोग्राम के बारे में</translation>
    </message>
    <message>
        <source>The print server did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server did not answer in time, before its name was known. &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>प्रिंट सर्वर ने जवाब नहीं दिया, इसलिए फ़ॉर्म प्रिंट नहीं हुआ। जाँचें कि सर्वर चल रहा है और उस तक पहुँचा जा सकता है, फिर दोबारा “फ़ॉर्म प्रिंट करें” चुनें।</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <extracomment>Message box after Cancel on the printing notice, when the whole page had already reached the printer&apos;s queue and its job could not be cancelled there.</extracomment>
        <translation>प्रिंटिंग रद्द किए जाने से पहले फ़ॉर्म प्रिंटर तक पहुँच चुका था, और उसका प्रिंट जॉब रद्द नहीं किया जा सका। एक पेज निकल सकता है।</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <extracomment>Message box after File &gt; Print Form when the print server&apos;s time ran out after the whole page had reached it, and its job was cancelled there. %1 is the server&apos;s name or address.</extracomment>
        <translation>प्रिंट सर्वर %1 ने समय पर जवाब नहीं दिया, लेकिन फ़ॉर्म उस तक पहुँच चुका था। उसका प्रिंट जॉब रद्द कर दिया गया, लेकिन फिर भी एक पेज निकल सकता है।</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <extracomment>Message box after File &gt; Print Form when the print server&apos;s time ran out after the whole page had reached it, and its job could not be cancelled there. %1 is the server&apos;s name or address.</extracomment>
        <translation>प्रिंट सर्वर %1 ने समय पर जवाब नहीं दिया, लेकिन फ़ॉर्म उस तक पहुँच चुका था, और उसका प्रिंट जॉब रद्द नहीं किया जा सका। एक पेज निकल सकता है।</translation>
    </message>
</context>
</TS>
