/*
 * Draws the larger screens at fixed pixel positions and registers them in the catalog with their
 * size and purpose. Three of the panels share one helper for the wooden frame and heading; the
 * logo, help pages and introduction compose their own scenes, the last two with chibi figures.
 * Layers are painted back to front. Positions inside a drawing are literals, so a size changed at
 * registration needs the matching drawing changed too.
 */
#include <cmath>

#include "People.h"
#include "Sections.h"
#include "UiKit.h"

// Larger screens: option, quit and review panels, the title logo, the first-run help pages
// and the introduction.
namespace artgen {

namespace {

void add(Catalog& out, std::string name, int w, int h, std::string purpose,
         std::function<void(Painter&)> draw) {
  out.push_back({std::move(name), w, h, std::move(purpose), std::move(draw)});
}

// The frame starts 30 px down so that the ribbon, drawn after it at y 4, can straddle its top
// edge. The ribbon is 300 px wide whatever w is, and its tails reach about 5 px further on each
// side, so w must exceed that.
void panelWithTitle(Painter& p, double w, double h, const std::string& heading) {
  ui::woodPanel(p, 0, 30, w, h - 30, 26, 14);
  ui::ribbon(p, w / 2 - 150, 4, 300, 52, pal::noren);
  p.text(heading, w / 2, 40, 26, pal::white, true, 0, 5, pal::norenDark);
}

void optionPanel(Painter& p) {
  panelWithTitle(p, 560, 640, "設定");
  static const char* rows[] = {"BGM", "効果音", "お知らせ"};
  // Rows repeat every 86 px, a 70 px plate and a 16 px gap, so their tops are at 90, 176 and 262.
  for (int k = 0; k < 3; ++k) {
    ui::paperPlate(p, 40, 90 + k * 86, 480, 70, 20, hex(0xf6ead2));
    p.text(rows[k], 70, 134 + k * 86, 24, pal::ink, true, -1);
  }
  // k % 2 picks the column and k / 2 the row: k = 3 lands at x 286, y 446. The right column ends
  // at 286 + 234 = 520, flush with the switch rows above.
  for (int k = 0; k < 4; ++k) {
    ui::paperPlate(p, 40 + (k % 2) * 246, 360 + (k / 2) * 86, 234, 66, 20, hex(0xe9dcc4));
  }
}

void quitPanel(Painter& p) {
  panelWithTitle(p, 480, 300, "おしまい？");
  p.text("ゲームを終了しますか？", 240, 140, 24, pal::ink, true);
  // These two rectangles are also written out in the purpose text in addPanels; keep both in step
  // when moving a button.
  ui::pill(p, 40, 190, 180, 72, hex(0x6fa657), false, false);
  ui::pill(p, 260, 190, 180, 72, hex(0xe3704a), false, false);
  p.text("もどる", 130, 234, 24, pal::white, true, 0, 3, hex(0x4a7a3a));
  p.text("終了する", 350, 234, 24, pal::white, true, 0, 3, hex(0xa84a2a));
}

void reviewWindow(Painter& p) {
  panelWithTitle(p, 520, 420, "おねがい");
  p.text("はなや食堂を", 260, 130, 24, pal::ink, true);
  p.text("気に入ってもらえたら", 260, 164, 24, pal::ink, true);
  p.text("レビューで応援してね！", 260, 198, 24, pal::ink, true);
  // Star centres run from 140 to 380 in steps of 60, centred on x 260, the middle of the 520 px
  // panel.
  for (int k = 0; k < 5; ++k) p.star(140 + k * 60, 250, 22, pal::gold);
  ui::pill(p, 40, 310, 200, 76, hex(0xb8aca0), false, false);
  ui::pill(p, 280, 310, 200, 76, hex(0xe3704a), false, false);
  p.text("あとで", 140, 356, 24, pal::white, true, 0, 3, hex(0x7a6e62));
  p.text("応援する", 380, 356, 24, pal::white, true, 0, 3, hex(0xa84a2a));
}

void titleLogo(Painter& p) {
  p.roundRect(30, 40, 500, 200, 30);
  p.fill(pal::shadow, 0.3);
  ui::woodPanel(p, 24, 30, 500, 200, 30, 16);
  // Five cloth strips, 84 px wide at a pitch of 88, span 56..492 and are centred on x 274 like the
  // panel. They come after the panel so that they hang over its top edge; each character sits at
  // its strip's middle, 56 + 42 = 98 for the first.
  for (int k = 0; k < 5; ++k) {
    p.roundRect(56 + k * 88, 0, 84, 90, 6);
    p.fillShaded(pal::noren, 0.15, 0.15, 2);
  }
  static const char* kName[] = {"は", "な", "や", "食", "堂"};
  for (int k = 0; k < 5; ++k) p.text(kName[k], 98 + k * 88, 64, 46, pal::cream, true);
  p.text("おばあちゃんの", 274, 150, 36, pal::ink, true, 0, 6, pal::cream);
  p.text("あったか定食", 274, 204, 40, pal::noren, true, 0, 6, pal::cream);
}

// page indexes heads and lines directly, so it must be 0 or 1. It also picks the figure and the
// prop: the grandmother with a pan, or the first customer with a bowl.
void helpPage(Painter& p, int page) {
  p.verticalGradient(0, 1136, pal::cream, hex(0xf1dfbf));
  cairo_paint(p.cr());
  ui::ribbon(p, 120, 140, 400, 70, pal::noren);
  static const char* heads[] = {"お料理を作ろう", "お客さんをもてなそう"};
  static const char* lines[][3] = {
      {"下の「料理」から作る品を選んでね。", "できた料理はカウンターに並ぶよ。",
       "おばあちゃんをタップすると急いでくれる！"},
      {"お客さんの注文をタップして出そう。", "食べ終わったらお会計をタップ！",
       "好物を出すと仲良くなれるよ。"}};
  p.text(heads[page], 320, 188, 32, pal::white, true, 0, 4, pal::norenDark);
  ui::paperPlate(p, 60, 260, 520, 420, 30, pal::white);
  const Look look = page == 0 ? people::grandmother().look : people::customers()[0].look;
  Pose pose;
  pose.eyes = Eyes::Smile;
  pose.mouth = Mouth::Grin;
  pose.prop = page == 0 ? Prop::Pan : Prop::BowlAndChopsticks;
  pose.handL = {-10, 18};
  pose.handR = {14, 12};
  // Drawn after the white plate, which ends at y 680, so the figure stands in front of it.
  drawChibi(p, look, pose, 320, 640, 3.2);
  for (int k = 0; k < 3; ++k) p.text(lines[page][k], 320, 760 + k * 56, 26, pal::ink, true);
  for (int k = 0; k < 3; ++k) {
    p.circle(280 + k * 40, 1000, 9);
    p.fill(k == page ? pal::noren : hex(0xd8c8b0));
  }
}

void introPicture(Painter& p) {
  // Sepia memory of the diner's opening day: the young couple under the new noren.
  p.verticalGradient(0, 1136, hex(0xe8d2a8), hex(0xc9a878));
  cairo_paint(p.cr());
  ui::woodPanel(p, 70, 230, 500, 560, 20, 18);
  // The photograph lies inside the frame's paper, which begins 18 px in from x 70 and y 230; its
  // own layers follow, curtain strips first and people last.
  p.roundRect(100, 260, 440, 500, 10);
  p.fillShaded(hex(0xd8c09a), 0.2, 0.1, 2);
  for (int k = 0; k < 4; ++k) {
    p.roundRect(140 + k * 92, 280, 86, 120, 4);
    p.fillShaded(hex(0x9a6a4a), 0.1, 0.1, 1.6);
  }
  Pose pose;
  pose.eyes = Eyes::Smile;
  pose.handL = {-6, 22};
  pose.handR = {6, 22};
  // One pose serves both figures, placed 70 px either side of the picture's middle at x 320.
  drawChibi(p, people::youngGrandfather().look, pose, 250, 720, 2.6);
  drawChibi(p, people::youngGrandmother().look, pose, 390, 720, 2.6);
}

}  // namespace

// Each drawing is stored as a callable rather than run here. The lambdas fix the page number,
// because a catalog entry's draw function takes only the painter.
void addPanels(Catalog& out) {
  add(out, "UI/option_panel", 560, 640, "options panel: three switch rows, four link buttons",
      optionPanel);
  add(out, "UI/quit_panel", 480, 300,
      "quit panel of the back key (buttons at 40..220 and 260..440, y 190..262)", quitPanel);
  add(out, "UI/review_window", 520, 420,
      "store review prompt (buttons at 40..240 and 280..480, y 310..386)", reviewWindow);
  add(out, "UI/title_logo", 560, 260, "title logo", titleLogo);
  add(out, "UI/help01", 640, 1136, "first help page: cooking", [](Painter& p) { helpPage(p, 0); });
  add(out, "UI/help02", 640, 1136, "second help page: serving", [](Painter& p) { helpPage(p, 1); });
  add(out, "UI/intro", 640, 1136, "introduction picture of the first run", introPicture);
}

}  // namespace artgen
