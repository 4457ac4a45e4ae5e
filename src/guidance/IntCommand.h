/*
 * Wraps a function on whole numbers as an inspector command. Text arguments are counted and parsed
 * first; a mistake comes back as a message, a completed run as an empty string.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Inspector.h"

// Registers an operation for the scenario runner and the debug panel that takes `count` whole
// numbers ("infomationManager.EntryLevelUpInfo 3").
inline void AddIntCommand(engine::Inspector& inspector, const engine::Object* owner,
                          const std::string& name, const std::string& usage, size_t count,
                          std::function<void(const std::vector<int>&)> run) {
  inspector.AddCommand(
      name, owner, usage,
      [count, run = std::move(run)](const std::vector<std::string>& args) -> std::string {
        std::vector<int> numbers(args.size());
        if (args.size() != count) return "wants " + std::to_string(count) + " whole number(s)";
        // Every argument is parsed before run is called, so a bad second number does not leave the
        // operation half done.
        for (size_t i = 0; i < args.size(); ++i)
          if (!engine::ParseIntArg(args[i], &numbers[i]))
            return "'" + args[i] + "' is not a whole number";
        run(numbers);
        return "";
      });
}
