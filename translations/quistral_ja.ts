<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>顧客</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>集計</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>番地(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>市区町村(&amp;C):</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>州(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>郵便番号(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>品名(&amp;D):</translation>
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
        <translation>価格(&amp;R):</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>請求金額:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>売上税:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>送料・手数料:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>合計請求額:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>フォームを印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>集計(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>次の品目(&amp;N)</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>次の注文(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>フォント(&amp;F)</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>色(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>数量を数値で入力してください。</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>重量を数値で入力してください。</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>価格を数値で入力してください。</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>入力エラー</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>印刷中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>オーバーフロー: この注文には大きすぎる数値があります。何も変更されていません。</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>コマンドを完了できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>印刷できません: 印刷に必要な Quistral の部品を読み込めませんでした。</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>プリンターがインストールされていません。プリンターを追加してから、もう一度「フォームを印刷」を選んでください。</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>フォームを印刷できませんでした。</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>印刷サーバー %1 が応答しなかったため、フォームは印刷されませんでした。サーバーが動作していて接続できることを確認してから、もう一度「フォームを印刷」を選んでください。</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>印刷サーバー %1 に接続できなかったため、フォームは印刷されませんでした。サーバーが動作していて接続できることを確認してから、もう一度「フォームを印刷」を選んでください。</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>印刷を取り消した時点で、フォームはすでにプリンターに届いていました。印刷ジョブは取り消しましたが、ページが出力される場合があります。</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>プログラム作成: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>印刷を取り消した時点で、フォームはすでにプリンターに届いていて、印刷ジョブを取り消せませんでした。ページが出力される場合があります。</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>印刷サーバー %1 は時間内に応答しませんでしたが、フォームはすでにサーバーに届いていました。印刷ジョブは取り消しましたが、ページが出力される場合があります。</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>印刷サーバー %1 は時間内に応答しませんでしたが、フォームはすでにサーバーに届いていて、印刷ジョブを取り消せませんでした。ページが出力される場合があります。</translation>
    </message>
</context>
</TS>
