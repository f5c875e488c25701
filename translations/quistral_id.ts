<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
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
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Barang</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nama:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Jalan:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Kota:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>Negara b&amp;agian:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>Kode &amp;pos:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Deskripsi:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>Ju&amp;mlah:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>B&amp;erat:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>&amp;Harga:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Pajak penjualan:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Ongkos kirim:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Total tagihan:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Cetak formulir</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Ringkasan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sunting</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Barang berikutnya</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>&amp;Pesanan berikutnya</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fon</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Warna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ban&amp;tuan</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Mencetak…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Isi jumlah dengan angka.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Isi berat dengan angka.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Isi harga dengan angka.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Kesalahan masukan</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Luapan: ada angka yang terlalu besar untuk pesanan ini. Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Perintah tidak dapat diselesaikan. Tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Tidak dapat mencetak: bagian Quistral yang diperlukan untuk mencetak tidak dapat dimuat.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Belum ada pencetak yang terpasang. Tambahkan pencetak, lalu pilih “Cetak formulir” lagi.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Formulir tidak dapat dicetak.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Peladen cetak %1 tidak menjawab, sehingga formulir tidak dicetak. Periksa apakah peladen tersebut berjalan dan dapat dihubungi, lalu pilih “Cetak formulir” lagi.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Peladen cetak %1 tidak dapat dihubungi, sehingga formulir tidak dicetak. Periksa apakah peladen tersebut berjalan dan dapat dihubungi, lalu pilih “Cetak formulir” lagi.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Formulir sudah sampai di pencetak saat pencetakan dibatalkan. Tugas cetaknya sudah dibatalkan, tetapi mungkin masih ada halaman yang keluar.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Dibuat oleh Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Tentang Program</translation>
    </message>
</context>
</TS>
