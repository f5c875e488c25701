<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Client</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>S&amp;treet:</source>
        <translation>&amp;Rue :</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Ville :</translation>
    </message>
    <message>
        <source>St&amp;ate:</source>
        <translation>É&amp;tat :</translation>
    </message>
    <message>
        <source>&amp;Zip:</source>
        <translation>Code &amp;postal :</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description :</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Quantité :</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>Poid&amp;s :</translation>
    </message>
    <message>
        <source>P&amp;rice:</source>
        <translation>Pri&amp;x :</translation>
    </message>
    <message>
        <source>Dollar Amount Due:</source>
        <translation>Montant dû :</translation>
    </message>
    <message>
        <source>Sales Tax:</source>
        <translation>Taxe de vente :</translation>
    </message>
    <message>
        <source>Shipping and Handling:</source>
        <translation>Frais de port et de manutention :</translation>
    </message>
    <message>
        <source>Total Amount Due:</source>
        <translation>Total à payer :</translation>
    </message>
    <message>
        <source>&amp;Flle</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print Form</source>
        <translation>&amp;Imprimer le formulaire</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Récapitulatif</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Éditi&amp;on</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Article &amp;suivant</translation>
    </message>
    <message>
        <source>Next &amp;Order</source>
        <translation>&amp;Commande suivante</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Colo&amp;r</source>
        <translation>C&amp;ouleur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Enter a numeric quantity.</source>
        <translation>Saisissez une quantité numérique.</translation>
    </message>
    <message>
        <source>Enter a numeric weight amount.</source>
        <translation>Saisissez un poids numérique.</translation>
    </message>
    <message>
        <source>Enter a numeric price amount.</source>
        <translation>Saisissez un prix numérique.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Quistral</source>
        <translation>Quistral</translation>
    </message>
    <message>
        <source>Overflow: a number is too large for this order. Nothing was changed.</source>
        <translation>Dépassement : un nombre est trop grand pour cette commande. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The command could not be completed. Nothing was changed.</source>
        <translation>L’opération n’a pas pu aboutir. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Printing is not available: a part of Quistral that printing needs could not be loaded.</source>
        <translation>L’impression n’est pas disponible : une partie de Quistral nécessaire à l’impression n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>No printer is installed. Add a printer, then choose Print Form again.</source>
        <translation>Aucune imprimante n’est installée. Ajoutez une imprimante, puis choisissez de nouveau Imprimer le formulaire.</translation>
    </message>
    <message>
        <source>The form could not be printed.</source>
        <translation>Le formulaire n’a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Le serveur d’impression %1 n’a pas répondu ; le formulaire n’a donc pas été imprimé. Vérifiez qu’il est en marche et joignable, puis choisissez de nouveau Imprimer le formulaire.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached, so the form was not printed. Check that it is running and can be reached, then choose Print Form again.</source>
        <translation>Le serveur d’impression %1 est injoignable ; le formulaire n’a donc pas été imprimé. Vérifiez qu’il est en marche et joignable, puis choisissez de nouveau Imprimer le formulaire.</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled. Its print job was cancelled, but a page may still come out.</source>
        <translation>Le formulaire avait déjà atteint l’imprimante quand l’impression a été annulée. Sa tâche d’impression a été annulée, mais une page peut encore sortir.</translation>
    </message>
    <message>
        <source>Programmed by Velloran</source>
        <translation>Programmé par Velloran</translation>
    </message>
    <message>
        <source>About My Program</source>
        <translation>À propos de mon programme</translation>
    </message>
    <message>
        <source>The form had already reached the printer when printing was cancelled, and its print job could not be cancelled. A page may come out.</source>
        <translation>Le formulaire était déjà parvenu à l’imprimante quand l’impression a été annulée, et sa tâche d’impression n’a pas pu être annulée. Une page peut sortir.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it. Its print job was cancelled, but a page may still come out.</source>
        <translation>Le serveur d’impression %1 n’a pas répondu à temps, mais le formulaire lui était déjà parvenu. Sa tâche d’impression a été annulée, mais une page peut encore sortir.</translation>
    </message>
    <message>
        <source>The print server %1 did not answer in time, but the form had already reached it, and its print job could not be cancelled. A page may come out.</source>
        <translation>Le serveur d’impression %1 n’a pas répondu à temps, mais le formulaire lui était déjà parvenu, et sa tâche d’impression n’a pas pu être annulée. Une page peut sortir.</translation>
    </message>
</context>
</TS>
