<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Торговый рейтинг</source>
        <translation>Handelsrang</translation>
    </message>
    <message>
        <source>pts</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Исходный рейтинг:</source>
        <translation>Aktueller Rang:</translation>
    </message>
    <message>
        <source>Товар:</source>
        <translation>Ware:</translation>
    </message>
    <message>
        <source>шт.</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Раса:</source>
        <translation>Rasse:</translation>
    </message>
    <message>
        <source>Итоговый рейтинг:</source>
        <translation>Neuer Rang:</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Исходный ранг</source>
        <translation>Aktueller Rang</translation>
    </message>
    <message>
        <source>Ранг до продажи</source>
        <translation>Rang vor dem Verkauf</translation>
    </message>
    <message>
        <source>Прогресс, %</source>
        <translation>Fortschritt in %</translation>
    </message>
    <message>
        <source>Прогресс внутри исходного ранга</source>
        <translation>Fortschritt im aktuellen Rang</translation>
    </message>
    <message>
        <source>Товар</source>
        <translation>Ware</translation>
    </message>
    <message>
        <source>Продаваемый товар</source>
        <translation>Zu verkaufende Ware</translation>
    </message>
    <message>
        <source>Количество, шт.</source>
        <translation>Stückzahl</translation>
    </message>
    <message>
        <source>Число продаваемых единиц</source>
        <translation>Zu verkaufende Stückzahl</translation>
    </message>
    <message>
        <source>Раса</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>Раса покупателя</source>
        <translation>Rasse des Käufers</translation>
    </message>
    <message>
        <source>Исходный рейтинг, очки</source>
        <translation>Aktuelle Punkte</translation>
    </message>
    <message>
        <source>Рейтинг до продажи</source>
        <translation>Punkte vor dem Verkauf</translation>
    </message>
    <message>
        <source>Прибавка, очки</source>
        <translation>Punktezuwachs</translation>
    </message>
    <message>
        <source>Очки за эту продажу</source>
        <translation>Punkte für diesen Verkauf</translation>
    </message>
    <message>
        <source>Итоговый ранг</source>
        <translation>Neuer Rang</translation>
    </message>
    <message>
        <source>Итоговый прогресс, %</source>
        <translation>Neuer Fortschritt in %</translation>
    </message>
    <message>
        <source>Прогресс внутри итогового ранга</source>
        <translation>Fortschritt im neuen Rang</translation>
    </message>
    <message>
        <source>Итоговый рейтинг, очки</source>
        <translation>Neue Punkte</translation>
    </message>
    <message>
        <source>Рейтинг после продажи</source>
        <translation>Punkte nach dem Verkauf</translation>
    </message>
</context>
<context>
    <name>NextRankHint</name>
    <message>
        <source>Достигнута вершина рейтинга</source>
        <translation>Höchster Rang erreicht</translation>
    </message>
    <message>
        <source>Эта продажа не даёт рейтинга</source>
        <translation>Dieser Verkauf bringt keine Punkte</translation>
    </message>
    <message>
        <source>До «%1» этим товаром не дойти</source>
        <translation>Mit dieser Ware ist „%1“ nicht erreichbar</translation>
    </message>
    <message numerus="yes">
        <source>До «%1»: ещё %n шт.</source>
        <translation>
            <numerusform>Noch %n Stück bis „%1“</numerusform>
            <numerusform>Noch %n Stück bis „%1“</numerusform>
        </translation>
    </message>
    <message>
        <source> (всего %1 = %2 × %3 + %4)</source>
        <translation> (insgesamt %1 = %2 × %3 + %4)</translation>
    </message>
    <message>
        <source> (всего %1 = %2 × %3)</source>
        <translation> (insgesamt %1 = %2 × %3)</translation>
    </message>
</context>
<context>
    <name>SpinField</name>
    <message>
        <source>Больше</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Калькулятор торгового рейтинга: рейтинг, ранг и прогресс после продажи</source>
        <translation>Handelsrang-Rechner: Punkte, Rang und Fortschritt nach einem Verkauf</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Русский</source>
        <extracomment>The name of the page&apos;s language, in that language: the language choice lists it so.</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Здесь можно вводить только цифры, + и -</source>
        <translation>Hier können nur Ziffern, + und - eingegeben werden</translation>
    </message>
    <message>
        <source>Не удалось загрузить калькулятор</source>
        <translation>Der Rechner konnte nicht geladen werden</translation>
    </message>
</context>
</TS>
