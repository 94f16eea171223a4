// docs/pondrel-calc.schema.json held against the lists of fields the JSON writer walks: each
// record's members, in order, all required, of the kinds the writer writes, and the words of
// each outcome. (check_schema.py holds the program's real output against the schema.)

#include "Fields.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace
{

using json = nlohmann::ordered_json; // the schema's own order

const json &schema()
{
    static const json schema = [] {
        std::ifstream file(PONDREL_SCHEMA);
        return json::parse(file);
    }();
    return schema;
}

// The definition a "$ref" points at, or the definition itself.
const json &resolve(const json &definition)
{
    if (!definition.contains("$ref"))
        return definition;
    const std::string ref = definition["$ref"];
    EXPECT_EQ(ref.rfind("#/$defs/", 0), 0u) << ref;
    return resolve(schema()["$defs"][ref.substr(8)]);
}

// What a value may be, as JSON's type names, after references; "named" for a name of the game.
std::set<std::string> typesOf(const json &definition)
{
    const json &resolved = resolve(definition);
    std::set<std::string> types;
    if (definition.contains("$ref") && definition["$ref"] == "#/$defs/named")
        types.insert("named");
    if (resolved.contains("type")) {
        if (resolved["type"].is_array())
            for (const json &type : resolved["type"])
                types.insert(type.get<std::string>());
        else if (!types.contains("named"))
            types.insert(resolved["type"].get<std::string>());
    }
    if (resolved.contains("oneOf"))
        for (const json &each : resolved["oneOf"])
            types.merge(typesOf(each));
    if (resolved.contains("enum"))
        types.insert("enum");
    return types;
}

std::set<std::string> kindTypes(calc::Kind kind, bool nullable)
{
    std::set<std::string> types;
    switch (kind) {
    case calc::Kind::Integer:
        types = {"integer"};
        break;
    case calc::Kind::Points:
        types = {"number"};
        break;
    case calc::Kind::Text:
    case calc::Kind::Figure:
        types = {"string"};
        break;
    case calc::Kind::Word:
        types = {"enum"};
        break;
    case calc::Kind::Name:
        types = {"named"};
        break;
    case calc::Kind::Sales:
        types = {"array"};
        break;
    case calc::Kind::Group:
        types = {"object"};
        break;
    }
    if (nullable)
        types.insert("null");
    return types;
}

template <class Item>
void expectDescribes(const json &definition, std::span<const calc::Field<Item>> fields,
                     std::vector<std::string> first, const std::string &where)
{
    const json &object = resolve(definition);
    std::vector<std::string> names = first;
    for (const calc::Field<Item> &field : fields)
        names.emplace_back(field.name);
    std::vector<std::string> properties;
    for (const auto &[name, property] : object["properties"].items())
        properties.push_back(name);
    EXPECT_EQ(properties, names) << where;
    EXPECT_FALSE(object.value("additionalProperties", true)) << where;
    for (const calc::Field<Item> &field : fields) {
        const std::string name(field.name);
        SCOPED_TRACE(where + "." + name);
        const json &property = object["properties"][name];
        EXPECT_NE(std::find(object["required"].begin(), object["required"].end(), name),
                  object["required"].end());
        EXPECT_EQ(typesOf(property), kindTypes(field.kind, field.nullable));
        if (field.kind == calc::Kind::Group)
            expectDescribes<Item>(property, field.members, {}, where + "." + name);
        if (field.kind == calc::Kind::Sales)
            expectDescribes<rating::PlannedSale>(resolve(property)["items"], calc::saleFields, {},
                                                 where + "." + name);
        if (field.kind == calc::Kind::Word) {
            std::vector<std::string> words;
            for (const std::string_view word : field.words) {
                words.emplace_back(word);
                std::replace(words.back().begin(), words.back().end(), ' ', '_');
            }
            EXPECT_EQ(resolve(property)["enum"].get<std::vector<std::string>>(), words);
        }
    }
}

TEST(Schema, DescribesEachRecordAsTheWriterWritesIt)
{
    const json &defs = schema()["$defs"];
    expectDescribes<calc::ResultAnswer>(defs["result"], calc::resultFields, {"format", "line"},
                                        "result");
    expectDescribes<calc::PlanAnswer>(defs["plan"], calc::planFields, {"format", "line"}, "plan");
    expectDescribes<calc::CellAnswer>(defs["cell"], calc::cellFields, {"format", "line"}, "cell");
    // A batch's records alone give their line; every record its format.
    for (const char *record : {"result", "plan", "cell", "error"}) {
        SCOPED_TRACE(record);
        const json &required = defs[record]["required"];
        EXPECT_NE(std::find(required.begin(), required.end(), "format"), required.end());
        const bool batchOnly = std::string(record) == "cell" || std::string(record) == "error";
        EXPECT_EQ(std::find(required.begin(), required.end(), "line") != required.end(), batchOnly);
    }
}

} // namespace
