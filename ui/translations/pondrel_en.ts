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
        <translation>Progress (%)</translation>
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
        <translation>Buyer’s race</translation>
    </message>
    <message>
        <source>Исходный рейтинг, очки</source>
        <translation>Current rating (points)</translation>
    </message>
    <message>
        <source>Рейтинг до продажи</source>
        <translation>Rating before the sale</translation>
    </message>
    <message>
        <source>Прибавка, очки</source>
        <translation>Points gained</translation>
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
        <translation>New progress (%)</translation>
    </message>
    <message>
        <source>Прогресс внутри итогового ранга</source>
        <translation>Progress within the new rank</translation>
    </message>
    <message>
        <source>Итоговый рейтинг, очки</source>
        <translation>New rating (points)</translation>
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
        <translation>This sale earns no points</translation>
    </message>
    <message>
        <source>До «%1» этим товаром не дойти</source>
        <translation>“%1” cannot be reached with this ware</translation>
    </message>
    <message numerus="yes">
        <source>До «%1»: ещё %n шт.</source>
        <translation>
            <numerusform>%n more unit to reach “%1”</numerusform>
            <numerusform>%n more units to reach “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source> (всего %1 = %2 × %3 + %4)</source>
        <translation> (%1 in all = %2 × %3 + %4)</translation>
    </message>
    <message>
        <source> (всего %1 = %2 × %3)</source>
        <translation> (%1 in all = %2 × %3)</translation>
    </message>
</context>
<context>
    <name>SpinField</name>
    <message>
        <source>Больше</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Калькулятор торгового рейтинга: рейтинг, ранг и прогресс после продажи</source>
        <translation>Trade rating calculator: the rating, rank and progress after a sale</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Русский</source>
        <extracomment>The name of the page&apos;s language, in that language: the language choice lists it so.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Здесь можно вводить только цифры, + и -</source>
        <translation>Only digits, + and - can be typed here</translation>
    </message>
    <message>
        <source>Не удалось загрузить калькулятор</source>
        <translation>The calculator could not be loaded</translation>
    </message>
</context>
</TS>
