<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>客户</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>商品</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>汇总</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>姓名(&amp;N):</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>街道(&amp;T):</translation>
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
        <translation>邮编(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>描述(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>数量(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>重量(&amp;W):</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>价格(&amp;R):</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>应付金额:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>销售税:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>运费及手续费:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>应付总额:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>打印表单(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>汇总(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>下一项(&amp;N)</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>下一个订单(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>字体(&amp;F)</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>颜色(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>请输入数字形式的数量。</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>请输入数字形式的重量。</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>请输入数字形式的价格。</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>输入错误</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>正在打印…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>溢出：某个数字对此订单来说太大。没有任何更改。</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>无法完成该命令。没有任何更改。</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>无法打印：无法加载打印所需的 Quistral 组件。</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>未安装打印机。请添加打印机，然后再次选择“打印表单”。</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>无法打印表单。</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>打印服务器 %1 没有响应，因此未打印表单。请检查它是否正在运行且可以访问，然后再次选择“打印表单”。</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>无法连接打印服务器 %1，因此未打印表单。请检查它是否正在运行且可以访问，然后再次选择“打印表单”。</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>取消打印时表单已到达打印机。打印作业已取消，但仍可能打印出一页。</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>程序作者：Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>关于我的程序</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>取消打印时，表单已经到达打印机，且无法取消其打印作业。可能会打印出一页。</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>打印服务器 %1 未及时响应，但表单已经到达该服务器。其打印作业已取消，但仍可能打印出一页。</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>打印服务器 %1 未及时响应，但表单已经到达该服务器，且无法取消其打印作业。可能会打印出一页。</translation>
    </message>
</context>
</TS>
