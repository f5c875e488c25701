<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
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
        <translation>Khách hàng</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Mặt hàng</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Tổng kết</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Tê&amp;n:</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>Địa &amp;chỉ:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>Thành &amp;phố:</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>B&amp;ang:</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>Mã &amp;bưu chính:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Mô tả:</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>Số &amp;lượng:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Khối lượng:</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>Đơn &amp;giá:</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Tạm tính:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Thuế bán hàng:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Phí vận chuyển:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Tổng thanh toán:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;In biểu mẫu</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>Tổng &amp;kết</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Mặt hàng tiếp theo</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>Đơn hàng &amp;tiếp theo</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Phông chữ</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>Màu &amp;sắc</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>T&amp;rợ giúp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Đang in…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Huỷ</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Hãy nhập số lượng dưới dạng số.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Hãy nhập khối lượng dưới dạng số.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Hãy nhập đơn giá dưới dạng số.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Lỗi nhập liệu</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Tràn số: có một số quá lớn đối với đơn hàng này. Không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>Không thể hoàn tất lệnh. Không có gì bị thay đổi.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>Không in được: không tải được một thành phần của Quistral cần cho việc in.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Chưa cài đặt máy in nào. Hãy thêm máy in, rồi chọn lại “In biểu mẫu”.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Không in được biểu mẫu.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Máy chủ in %1 không phản hồi nên biểu mẫu chưa được in. Hãy kiểm tra xem máy chủ có đang chạy và kết nối được không, rồi chọn lại “In biểu mẫu”.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Không kết nối được với máy chủ in %1 nên biểu mẫu chưa được in. Hãy kiểm tra xem máy chủ có đang chạy và kết nối được không, rồi chọn lại “In biểu mẫu”.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Khi lệnh in bị huỷ, biểu mẫu đã đến máy in. Lệnh in đã được huỷ nhưng vẫn có thể có một trang được in ra.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Lập trình: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>Giới thiệu chương trình</translation>
    </message>
</context>
</TS>
