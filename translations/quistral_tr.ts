<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Ad / &amp;Unvan:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Sokak:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Şehir:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>&amp;Eyalet:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>Posta &amp;kodu:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>Açık&amp;lama:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Miktar:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Ağırlık:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>&amp;Fiyat:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Ara toplam:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Satış vergisi:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Kargo ücreti:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Ödenecek toplam:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>Formu &amp;yazdır</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Özet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Sonraki ürün</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Sonraki si&amp;pariş</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Yazı tipi</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>&amp;Renk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Yazdırılıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Miktarı sayı olarak girin.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Ağırlığı sayı olarak girin.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Fiyatı sayı olarak girin.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Giriş hatası</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Taşma: Bir sayı bu sipariş için çok büyük. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Komut tamamlanamadı. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Yazdırma kullanılamıyor: Quistral içinde yazdırma için gereken bir bileşen yüklenemedi.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Yüklü yazıcı yok. Bir yazıcı ekleyin, ardından yeniden “Formu yazdır” komutunu seçin.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Form yazdırılamadı.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>%1 yazdırma sunucusu yanıt vermediği için form yazdırılmadı. Sunucunun çalıştığını ve erişilebilir olduğunu denetleyin, ardından yeniden “Formu yazdır” komutunu seçin.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>%1 yazdırma sunucusuna ulaşılamadığı için form yazdırılmadı. Sunucunun çalıştığını ve erişilebilir olduğunu denetleyin, ardından yeniden “Formu yazdır” komutunu seçin.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Yazdırma iptal edildiğinde form yazıcıya ulaşmıştı. Yazdırma işi iptal edildi, ancak yine de bir sayfa çıkabilir.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Programlayan: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Program Hakkında</translation>
    </message>
</context>
</TS>
