/*
 * Looks up display texts and fills their placeholders.
 */
#include "core/TextTable.h"

#include "core/scriptManager.h"

std::string TextTable::Text(engine::World& world, std::string_view key) {
  TextTable* texts = scriptManager::Get<TextTable>(world);
  return texts ? texts->GetString(key) : std::string(key);
}

std::string TextTable::Fill(std::string text, std::string_view name, std::string_view value) {
  const std::string mark = "{" + std::string(name) + "}";
  for (size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
  return text;
}
