<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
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
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>Title of the form&apos;s middle group box, around the item being ordered: description, quantity, weight and price.</extracomment>
        <translation>Barang</translation>
    </message>
    <message>
        <source>Summary</source>
        <extracomment>Title of the form&apos;s bottom group box, around the order&apos;s four money figures. A group of totals, not a summary of text.</extracomment>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>Caption of the customer&apos;s name box, top left of Customer: a person&apos;s full name or a company&apos;s name, not a surname alone. &amp; marks the access key (Alt+letter), unique among the form&apos;s captions and the menu bar&apos;s titles.</extracomment>
        <translation>&amp;Nama:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <extracomment>Caption of the street address box, under Name in Customer. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Jalan:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <extracomment>Caption of the city box, in Customer&apos;s third row, left. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Kota:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <extracomment>Caption of the short box after City: the customer&apos;s US state, as a two-letter code (CA for California decides the sales tax). Not a country. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>Negara b&amp;agian:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <extracomment>Caption of the US postal code box, after State. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>Kode &amp;pos:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <extracomment>Caption of the box for what the item is, top of Item. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Deskripsi:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <extracomment>Caption of the box for how many of the item, second row of Item, left. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>Ju&amp;mlah:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <extracomment>Caption of the box for the item&apos;s weight (each), second row of Item, middle. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>B&amp;erat:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <extracomment>Caption of the box for the item&apos;s price (each), second row of Item, right. &amp; marks the access key, unique among the form&apos;s captions and menu titles.</extracomment>
        <translation>&amp;Harga:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <extracomment>First figure of Summary: the goods&apos; subtotal, quantity times price for every item, BEFORE sales tax and shipping. Not the amount to collect: that is Total Amount Due, two rows below.</extracomment>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <extracomment>Second figure of Summary: the US sales tax on the subtotal, charged when the customer&apos;s state is CA.</extracomment>
        <translation>Pajak penjualan:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <extracomment>Third figure of Summary: the charge for shipping the goods, by their weight. Use the name the language gives that charge on an order or invoice.</extracomment>
        <translation>Ongkos kirim:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <extracomment>Last figure of Summary: what the customer pays, subtotal plus sales tax plus shipping.</extracomment>
        <translation>Total tagihan:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <extracomment>The File menu&apos;s title, first on the menu bar (the English text&apos;s spelling is the program&apos;s own; translate as File). &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <extracomment>File menu: prints the form as it stands on screen. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;Cetak formulir</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <extracomment>File menu: works out the order&apos;s figures shown in the Summary box. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;Ringkasan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: closes the program. &amp; marks the access key, unique within the File menu.</extracomment>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>The Edit menu&apos;s title, second on the menu bar. &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>&amp;Sunting</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <extracomment>Edit menu: adds the item in the Item box to the order and empties the box for the next one. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>&amp;Barang berikutnya</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <extracomment>Edit menu: ends this order and empties the form for a new customer. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>&amp;Pesanan berikutnya</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <extracomment>Edit menu: opens the font chooser for the form&apos;s text. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>&amp;Fon</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <extracomment>Edit menu: opens the colour chooser for the Summary figures&apos; text. &amp; marks the access key, unique within the Edit menu.</extracomment>
        <translation>&amp;Warna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The Help menu&apos;s title, last on the menu bar. &amp; marks the access key, unique among the menu titles and the form&apos;s captions.</extracomment>
        <translation>Ban&amp;tuan</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: shows who made the program. &amp; marks the access key, unique within the Help menu.</extracomment>
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>Printing…</source>
        <extracomment>The notice shown while the form goes to the printer.</extracomment>
        <translation>Mencetak…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The printing notice&apos;s button: stops printing.</extracomment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <extracomment>Message box after Next Item, when Quantity is empty or not a number.</extracomment>
        <translation>Isi jumlah dengan angka.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <extracomment>Message box after Next Item, when Weight is empty or not a number.</extracomment>
        <translation>Isi berat dengan angka.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <extracomment>Message box after Next Item, when Price is empty or not a number.</extracomment>
        <translation>Isi harga dengan angka.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <extracomment>Title of the three messages above: what the clerk typed is not a number.</extracomment>
        <translation>Kesalahan masukan</translation>
    </message>
    <message>
        <source>Quistral</source>
        <extracomment>The program&apos;s name: the main window&apos;s title and the title of its messages. Keep it as it is.</extracomment>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <extracomment>Message box, after Next Item or Summary: a number typed or worked out is beyond what the program can hold. Say that nothing on the form changed.</extracomment>
        <translation>Luapan: ada angka yang terlalu besar untuk pesanan ini. Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <extracomment>Message box, when a command fails for any other reason (the locale&apos;s data, memory); the commands change nothing before they can fail. What went wrong follows it in English.</extracomment>
        <translation>Perintah tidak dapat diselesaikan. Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <extracomment>Message box after File &gt; Print Form, when a part of the program that prints could not be loaded. Quistral is the program&apos;s name.</extracomment>
        <translation>Tidak dapat mencetak: bagian Quistral yang diperlukan untuk mencetak tidak dapat dimuat.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when there is no printer. &quot;Print Form&quot; is the File menu&apos;s command: use its translation, without the access key.</extracomment>
        <translation>Belum ada pencetak yang terpasang. Tambahkan pencetak, lalu pilih “Cetak formulir” lagi.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <extracomment>Message box after File &gt; Print Form when the printer or its queue refused the page; the print system&apos;s own reason follows it.</extracomment>
        <translation>Formulir tidak dapat dicetak.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server did not answer in time. %1 is the server&apos;s name or address (printserver.example, 192.0.2.7:631). &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>Peladen cetak %1 tidak menjawab, sehingga formulir tidak dicetak. Periksa apakah peladen tersebut berjalan dan dapat dihubungi, lalu pilih “Cetak formulir” lagi.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server that the user&apos;s settings name refused the connection or could not be reached. %1 is the server&apos;s name or address. &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>Peladen cetak %1 tidak dapat dihubungi, sehingga formulir tidak dicetak. Periksa apakah peladen tersebut berjalan dan dapat dihubungi, lalu pilih “Cetak formulir” lagi.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <extracomment>Message box after Cancel on the printing notice, when the whole page had already reached the printer&apos;s queue.</extracomment>
        <translation>Formulir sudah sampai di pencetak saat pencetakan dibatalkan. Tugas cetaknya sudah dibatalkan, tetapi mungkin masih ada halaman yang keluar.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <extracomment>The About box&apos;s text (Help &gt; About): who wrote the program. Velloran is a name.</extracomment>
        <translation>Dibuat oleh Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <extracomment>The About box&apos;s title (Help &gt; About): &quot;my program&quot; is the program speaking of itself; write it as the language titles an About box (&quot;About this program&quot;).</extracomment>
        <translation>Tentang Program</translation>
    </message>
    <message>
        <source>The print server did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <extracomment>Message box after File &gt; Print Form when the print server did not answer in time, before its name was known. &quot;Print Form&quot; is the File menu&apos;s command.</extracomment>
        <translation>Peladen cetak tidak menjawab, sehingga formulir tidak dicetak. Periksa apakah peladen tersebut berjalan dan dapat dihubungi, lalu pilih “Cetak formulir” lagi.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <extracomment>Message box after Cancel on the printing notice, when the whole page had already reached the printer&apos;s queue and its job could not be cancelled there.</extracomment>
        <translation>Formulir sudah sampai di pencetak saat pencetakan dibatalkan, dan tugas cetaknya tidak dapat dibatalkan. Mungkin ada halaman yang keluar.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <extracomment>Message box after File &gt; Print Form when the print server&apos;s time ran out after the whole page had reached it, and its job was cancelled there. %1 is the server&apos;s name or address.</extracomment>
        <translation>Peladen cetak %1 tidak menjawab tepat waktu, tetapi formulir sudah sampai di sana. Tugas cetaknya sudah dibatalkan, tetapi mungkin masih ada halaman yang keluar.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <extracomment>Message box after File &gt; Print Form when the print server&apos;s time ran out after the whole page had reached it, and its job could not be cancelled there. %1 is the server&apos;s name or address.</extracomment>
        <translation>Peladen cetak %1 tidak menjawab tepat waktu, tetapi formulir sudah sampai di sana, dan tugas cetaknya tidak dapat dibatalkan. Mungkin ada halaman yang keluar.</translation>
    </message>
</context>
</TS>
