<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>CalculatorWindow</name>
    <message>
        <source>Торговый рейтинг</source>
        <translation>Trade Rating</translation>
    </message>
    <message>
        <source>pts</source>
        <translation>pts</translation>
    </message>
    <message>
        <source>Исходный рейтинг:</source>
        <translation>Current rating:</translation>
    </message>
    <message>
        <source>Товар:</source>
        <translation>Ware:</translation>
    </message>
    <message>
        <source>шт.</source>
        <translation>units</translation>
    </message>
    <message>
        <source>Раса:</source>
        <translation>Race:</translation>
    </message>
    <message>
        <source>Итоговый рейтинг:</source>
        <translation>New rating:</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Исходный ранг</source>
        <translation>Current rank</translation>
    </message>
    <message>
        <source>Ранг до продажи</source>
        <translation>Rank before the sale</translation>
    </message>
    <message>
        <source>Прогресс, %</source>
        <translation>Progress, %</translation>
    </message>
    <message>
        <source>Прогресс внутри исходного ранга</source>
        <translation>Progress within the current rank</translation>
    </message>
    <message>
        <source>Товар</source>
        <translation>Ware</translation>
    </message>
    <message>
        <source>Продаваемый товар</source>
        <translation>Ware to sell</translation>
    </message>
    <message>
        <source>Количество, шт.</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Число продаваемых единиц</source>
        <translation>Number of units to sell</translation>
    </message>
    <message>
        <source>Раса</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Раса покупателя</source>
        <translation>Race of the buyer</translation>
    </message>
    <message>
        <source>Исходный рейтинг, очки</source>
        <translation>Current rating, points</translation>
    </message>
    <message>
        <source>Рейтинг до продажи</source>
        <translation>Rating before the sale</translation>
    </message>
    <message>
        <source>Прибавка, очки</source>
        <translation>Gain, points</translation>
    </message>
    <message>
        <source>Очки за эту продажу</source>
        <translation>Points this sale earns</translation>
    </message>
    <message>
        <source>Итоговый ранг</source>
        <translation>New rank</translation>
    </message>
    <message>
        <source>Итоговый прогресс, %</source>
        <translation>New progress, %</translation>
    </message>
    <message>
        <source>Прогресс внутри итогового ранга</source>
        <translation>Progress within the new rank</translation>
    </message>
    <message>
        <source>Итоговый рейтинг, очки</source>
        <translation>New rating, points</translation>
    </message>
    <message>
        <source>Рейтинг после продажи</source>
        <translation>Rating after the sale</translation>
    </message>
</context>
<context>
    <name>NextRankHint</name>
    <message>
        <source>Достигнута вершина рейтинга</source>
        <translation>Top rating reached</translation>
    </message>
    <message>
        <source>Эта продажа не даёт рейтинга</source>
        <translation>This sale earns no rating</translation>
    </message>
    <message>
        <source>До «%1» этим товаром не дойти</source>
        <translation>This ware cannot reach “%1”</translation>
    </message>
    <message numerus="yes">
        <source>До «%1»: ещё %n шт.</source>
        <translation>
            <numerusform>To “%1”: %n more unit</numerusform>
            <numerusform>To “%1”: %n more units</numerusform>
        </translation>
    </message>
    <message>
        <source> (всего %1 = %2 × %3 + %4)</source>
        <translation> (total %1 = %2 × %3 + %4)</translation>
    </message>
    <message>
        <source> (всего %1 = %2 × %3)</source>
        <translation> (total %1 = %2 × %3)</translation>
    </message>
</context>
<context>
    <name>SpinField</name>
    <message>
        <source>Больше</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Less</translation>
    </message>
</context>
</TS>
