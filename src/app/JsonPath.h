#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Paths into a snapshot: names joined by ".", array indexes in brackets, and a final "#" for
// the number of elements: cookPoints.lifeNow, stock[0].foodID, events.isOpen[2][3], stock.#
namespace JsonPath {

// The value at `path`, or nothing (with the first segment that was not there).
std::optional<nlohmann::json> Lookup(const nlohmann::json& root, std::string_view path,
                                     std::string* problem);

// Compares with one of == != < <= > >=; `problem` is set for an unknown operator or an
// ordering of values that have none (a text against a number).
bool Compare(const nlohmann::json& actual, std::string_view op, const nlohmann::json& expected,
             std::string* problem);

bool IsOperator(std::string_view op);

}  // namespace JsonPath
