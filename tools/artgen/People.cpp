/*
 * Holds the fixed looks of the cast, each paired with a short role text. A helper sets hair,
 * outfit and the three clothing colours, and each person then overrides only what differs, leaving
 * other fields as a fresh Look has them. The accessors build their data on the first call and
 * return references to the same objects from then on. The young couple start as copies of the old
 * couple's looks, so an edit to a grandparent also reaches the younger self wherever that field is
 * not overridden.
 */
#include "People.h"

namespace artgen::people {

namespace {

// Three colours follow each other in the order top, bottom, accent. They share one type, so the
// compiler will not notice if two are swapped.
Look base(Rgb hair, Hair style, Outfit outfit, Rgb top, Rgb bottom, Rgb accent) {
  Look l;
  l.hair = hair;
  l.hairStyle = style;
  l.outfit = outfit;
  l.top = top;
  l.bottom = bottom;
  l.accent = accent;
  return l;
}

// The order of the push_back calls is the customer's index, so a person inserted in the middle
// would renumber everyone after. Each block has its own Look, which keeps one customer's overrides
// from leaking into the next.
std::vector<Person> makeCustomers() {
  std::vector<Person> v;
  {  // 0: 辰也, the building-site worker with a huge appetite
    Look l =
        base(hex(0x1f1915), Hair::Cropped, Outfit::Happi, hex(0x35507a), hex(0x4a4a3a), pal::white);
    l.hat = Hat::Hachimaki;
    l.skin = pal::skinTan;
    // The largest width set in this file; the smallest is the boy's 0.85.
    l.width = 1.15;
    v.push_back({"辰也: building-site worker, indigo work coat and towel headband", l});
  }
  {  // 1: 美咲, the office lady who loves gossip and sweets
    Look l =
        base(hex(0x7a4a2c), Hair::Bob, Outfit::Blouse, hex(0xfdf3e6), hex(0x8a5a9e), hex(0xe0677b));
    l.skirt = true;
    l.width = 0.92;
    l.shoes = hex(0x6b3b5a);
    v.push_back({"美咲: office lady, bob, blouse with a pink bow, purple skirt", l});
  }
  {  // 2: 修, the taxi driver off his night shift
    Look l = base(hex(0x8a8580), Hair::Cropped, Outfit::Suit, hex(0x5d6a78), hex(0x4a5560),
                  hex(0x2f3c57));
    l.hat = Hat::Cap;
    l.hatColor = hex(0x3d4652);
    l.mustache = true;
    l.wrinkles = true;
    l.width = 1.05;
    v.push_back({"修: taxi driver, grey uniform and driver's cap, moustache", l});
  }
  {  // 3: 美穂, the nurse from a southern island
    Look l =
        base(hex(0x2c211d), Hair::Long, Outfit::Nurse, hex(0xf7e4ea), hex(0xf7e4ea), hex(0xe38aa0));
    l.hat = Hat::NurseCap;
    l.skin = hex(0xf6cfa8);
    l.skirt = true;
    l.width = 0.9;
    l.shoes = pal::white;
    v.push_back({"美穂: nurse, pink uniform and cap, long black hair", l});
  }
  {  // 4: ルカ, the Italian literature student
    Look l = base(hex(0xc99a4e), Hair::Wavy, Outfit::Jacket, hex(0x8a5a3a), hex(0x3c4a5e),
                  hex(0x2f7a5a));
    l.hat = Hat::Beret;
    l.hatColor = hex(0x2f4a6a);
    l.skin = hex(0xffe2cc);
    v.push_back({"ルカ: Italian student, wavy fair hair, beret, corduroy jacket", l});
  }
  {  // 5: 大輔, the comedian "Penguin Daisuke"
    Look l = base(hex(0x2b2220), Hair::Parted, Outfit::Suit, hex(0x26262e), hex(0x26262e),
                  hex(0xf2bb3a));
    l.glasses = true;
    // The shoes repeat the accent colour passed above; change both together to keep them matched.
    l.shoes = hex(0xf2bb3a);
    v.push_back({"大輔: comedian in a penguin-black suit with a yellow tie", l});
  }
  {  // 6: 千代, the proprietress's childhood friend
    Look l = base(hex(0xd8d2cc), Hair::Wavy, Outfit::Cardigan, hex(0x9a6aa8), hex(0x5b4a6a),
                  hex(0xf3e6d0));
    l.skirt = true;
    l.glasses = true;
    l.wrinkles = true;
    // Torso and legs have the same values as the grandmother's, 27 and 15, which keeps the two old
    // friends alike in build.
    l.torso = 27;
    l.legs = 15;
    v.push_back({"千代: 79, grey permed hair, glasses, purple cardigan", l});
  }
  {  // 7: 真琴, the young cook who left a French restaurant
    Look l = base(hex(0x3b2a22), Hair::Ponytail, Outfit::Apron, pal::white, hex(0x2f2f3a),
                  hex(0x2f3140));
    l.width = 0.92;
    v.push_back({"真琴: young cook, ponytail, white shirt and black bistro apron", l});
  }
  {  // 8: ゆうと, the second-grader who comes alone with a coin in his fist
    Look l = base(hex(0x3a2a20), Hair::Spiky, Outfit::TeeShorts, hex(0x5aa0d8), hex(0x3b4a6a),
                  hex(0xf2bb3a));
    // The child's proportions: his is the only head radius set in this file, and his torso and
    // legs are the shortest values given.
    l.headRadius = 22;
    l.torso = 22;
    l.legs = 13;
    l.width = 0.85;
    l.freckles = true;
    l.shoes = hex(0xd9483b);
    v.push_back({"ゆうと: little boy, spiky hair, blue T-shirt with a star, shorts", l});
  }
  {  // 9: 葵, the student who wants to be a nursery teacher
    Look l = base(hex(0x5a3a28), Hair::Pigtails, Outfit::Smock, hex(0xf7d98a), hex(0x7a8fb8),
                  hex(0xe8737b));
    l.skirt = true;
    l.width = 0.9;
    v.push_back({"葵: student, low pigtails, yellow nursery smock", l});
  }
  return v;
}

}  // namespace

const std::vector<Person>& customers() {
  // Built once, on the first call, and safe if several threads make that call together. Callers
  // may keep the reference, as the vector is not changed afterwards.
  static const std::vector<Person> all = makeCustomers();
  return all;
}

const Person& grandmother() {
  // The lambda runs at once, so the overrides can be made on a plain local while the stored person
  // stays const.
  static const Person p = [] {
    Look l = base(hex(0xc9c4bd), Hair::Bun, Outfit::Kappogi, hex(0xfdfbf5), hex(0x6a5a8c),
                  hex(0x7a5fa0));
    l.hat = Hat::Headscarf;
    l.hatColor = hex(0xe9637a);
    l.accent = hex(0x7a5fa0);
    l.wrinkles = true;
    l.torso = 27;
    l.legs = 15;
    l.width = 1.08;
    l.shoes = hex(0x5a3a2a);
    return Person{"the grandmother in her white kappogi and pink headscarf", l};
  }();
  return p;
}

const Person& grandfather() {
  static const Person p = [] {
    Look l =
        base(hex(0xe8e4dc), Hair::BaldRim, Outfit::Samue, hex(0x4d5f7d), hex(0x4d5f7d), pal::cream);
    l.hat = Hat::Flat;
    l.hatColor = hex(0x7a6a55);
    l.glasses = true;
    l.mustache = true;
    l.wrinkles = true;
    return Person{"the late grandfather in indigo samue and a flat cap", l};
  }();
  return p;
}

const Person& youngGrandmother() {
  static const Person p = [] {
    // This is a copy, so the edits below leave the old grandmother as she is. Outfit, colours,
    // shoes, torso, legs and the bun all carry over; only the four fields set here differ.
    Look l = grandmother().look;
    l.hair = hex(0x3a2a22);
    l.wrinkles = false;
    l.hat = Hat::None;  // young Hana wore her hair up in a bun
    l.width = 1.0;
    return Person{"the grandmother as a young cook, her dark hair in a bun", l};
  }();
  return p;
}

const Person& youngGrandfather() {
  static const Person p = [] {
    Look l = grandfather().look;
    l.hair = hex(0x2a201a);
    // The old man's style is a bald rim, so dark hair alone would not make him young; the style
    // has to change too.
    l.hairStyle = Hair::Parted;
    l.hat = Hat::None;
    l.glasses = false;
    l.mustache = false;
    l.wrinkles = false;
    return Person{"the grandfather as a young man in his indigo samue", l};
  }();
  return p;
}

}  // namespace artgen::people
