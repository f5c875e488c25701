<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <translation>고객</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>품목</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>주소(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>도시(&amp;C):</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>주(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>우편번호(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>품명(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>수량(&amp;Q):</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>중량(&amp;W):</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>단가(&amp;R):</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>소계:</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>판매세:</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>배송비:</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>총 청구 금액:</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>양식 인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>요약(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>다음 품목(&amp;N)</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>다음 주문(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>글꼴(&amp;F)</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>색(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>인쇄 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>수량을 숫자로 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>중량을 숫자로 입력하십시오.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>단가를 숫자로 입력하십시오.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>입력 오류</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>넘침: 이 주문에 넣기에는 너무 큰 숫자가 있습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>명령을 완료할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>인쇄할 수 없습니다. 인쇄에 필요한 Quistral 구성 요소를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>설치된 프린터가 없습니다. 프린터를 추가한 다음 '양식 인쇄' 명령을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>양식을 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>인쇄 서버 %1이(가) 응답하지 않아 양식을 인쇄하지 못했습니다. 서버가 실행 중이고 연결할 수 있는지 확인한 다음 '양식 인쇄' 명령을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>인쇄 서버 %1에 연결할 수 없어 양식을 인쇄하지 못했습니다. 서버가 실행 중이고 연결할 수 있는지 확인한 다음 '양식 인쇄' 명령을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>인쇄를 취소했을 때 양식은 이미 프린터에 전송된 상태였습니다. 인쇄 작업은 취소되었지만 페이지가 인쇄될 수 있습니다.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>만든 사람: Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>프로그램 정보</translation>
    </message>
</context>
</TS>
