/*
 * Registers the core's components under the strings by which scene files ask for them. The strings
 * must match those files, so a renamed class keeps its old string here unless the scenes change
 * too.
 */
#include "core/CoreTypes.h"

#include "core/Aspect.h"
#include "core/AutoSave.h"
#include "core/ExecManager.h"
#include "core/PerformanceManager.h"
#include "core/RandomEntry.h"
#include "core/TextSetter.h"
#include "core/TimeManager.h"
#include "core/gameManager.h"
#include "core/weekManager.h"
#include "engine/ComponentTypes.h"

void AddCoreTypes(engine::ComponentTypes& types) {
  types.Add<gameManager>("gameManager");
  types.Add<AutoSave>("AutoSave");
  types.Add<TimeManager>("TimeManager");
  types.Add<ExecManager>("ExecManager");
  types.Add<RandomEntry>("RandomEntry");
  types.Add<weekManager>("weekManager");
  types.Add<dayText>("dayText");
  types.Add<nextDayText>("nextDayText");
  types.Add<PerformanceManager>("PerformanceManager");
  // Declared in PerformanceManager.h, beside PerformanceManager.
  types.Add<InputManager>("InputManager");
  types.Add<Aspect>("Aspect");
}
