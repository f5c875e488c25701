<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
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
        <translation>客戶</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品項</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名稱(&amp;N):</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>街道地址(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>城市(&amp;C):</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>州(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>郵遞區號(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>品名(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>數量(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>重量(&amp;W):</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>單價(&amp;R):</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>小計:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>銷售稅:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>運費及手續費:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>應付總額:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>列印表單(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>摘要(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>下一個品項(&amp;N)</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>下一筆訂單(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>字型(&amp;F)</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>色彩(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>列印中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>請以數字輸入數量。</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>請以數字輸入重量。</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>請以數字輸入單價。</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>輸入錯誤</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>溢位：此訂單中有數字過大。未做任何變更。</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>無法完成指令。未做任何變更。</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>無法列印：無法載入 Quistral 列印所需的元件。</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>尚未安裝印表機。請新增印表機，然後再次選擇「列印表單」。</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>無法列印表單。</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>列印伺服器 %1 沒有回應，因此表單未列印。請確認伺服器正在執行且可以連線，然後再次選擇「列印表單」。</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>無法連線到列印伺服器 %1，因此表單未列印。請確認伺服器正在執行且可以連線，然後再次選擇「列印表單」。</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>取消列印時，表單已送達印表機。列印工作已取消，但仍可能印出一頁。</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>程式設計：Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>關於本程式</translation>
    </message>
</context>
</TS>
