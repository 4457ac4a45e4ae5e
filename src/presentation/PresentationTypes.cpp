/*
 * Registers the presentation components with the engine's type table, pairing each class with the
 * string that scene files use for it. A new component of this kind needs both its header above and
 * a line in the function below.
 */
#include "presentation/PresentationTypes.h"

#include "engine/ComponentTypes.h"
#include "presentation/BackKey.h"
#include "presentation/BackKeyButton.h"
#include "presentation/CloseWindow.h"
#include "presentation/CoveredWindow.h"
#include "presentation/LegalPage.h"
#include "presentation/MainIconSound.h"
#include "presentation/OptionButton.h"
#include "presentation/ReviewWindow.h"
#include "presentation/SoundManager.h"
#include "presentation/Swipe.h"
#include "presentation/TapDelete.h"
#include "presentation/TapStartMove.h"
#include "presentation/Title.h"
#include "presentation/baseButton.h"
#include "presentation/baseMenuIcon.h"
#include "presentation/baseWindow.h"
#include "presentation/baseWindowClose.h"
#include "presentation/closeButton.h"
#include "presentation/fontManager.h"
#include "presentation/inverseRotate.h"
#include "presentation/localizeManager.h"
#include "presentation/localizeText.h"
#include "presentation/setFont.h"
#include "presentation/smoothScale.h"
#include "presentation/switchImage.h"

// The strings are written out rather than derived from the classes, so a class can be renamed in
// code without touching scene files as long as its string stays. Changing a string breaks the
// scenes that use it.
void AddPresentationTypes(engine::ComponentTypes& types) {
  types.Add<localizeManager>("localizeManager");
  types.Add<localizeText>("localizeText");
  types.Add<fontManager>("fontManager");
  types.Add<setFont>("setFont");
  types.Add<SoundManager>("SoundManager");
  types.Add<MainIconSound>("MainIconSound");
  types.Add<baseWindow>("baseWindow");
  types.Add<baseWindowClose>("baseWindowClose");
  types.Add<LegalPage>("LegalPage");
  types.Add<CoveredWindow>("CoveredWindow");
  types.Add<closeButton>("closeButton");
  // Names differ by more than case here: closeButton and CloseWindow are separate types, as are
  // BackKey and BackKeyButton.
  types.Add<CloseWindow>("CloseWindow");
  types.Add<BackKey>("BackKey");
  types.Add<BackKeyButton>("BackKeyButton");
  types.Add<baseMenuIcon>("baseMenuIcon");
  types.Add<OptionButton>("OptionButton");
  types.Add<switchImage>("switchImage");
  types.Add<Swipe>("Swipe");
  types.Add<TapStartMove>("TapStartMove");
  types.Add<smoothScale>("smoothScale");
  types.Add<TapDelete>("TapDelete");
  types.Add<inverseRotate>("inverseRotate");
  types.Add<baseButton>("baseButton");
  types.Add<ReviewWindow>("ReviewWindow");
  types.Add<Title>("Title");
}
