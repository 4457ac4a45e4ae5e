#!/usr/bin/env python3
"""Progression check for the diner's dish sheet.

Reads data/foodParam.tsv and data/foodLevel.tsv, validates them, then plays a
simulated player for a number of days and reports when dishes unlock.

The model follows the game's own rules:
  * one finished batch gives 2 experience (gameManager.XpRate); levelUpValue[L]
    is the experience from level L to L+1; a dish unlocks when its base dish
    reaches NEED_LVL; dishes without a base dish are open from the start;
  * a batch costs COST money and LIFE cook points, takes TIME seconds
    (x buildManager.cookSpeed) in a one-at-a-time queue and gives NUM portions;
  * cook points: start 15/15, one point per addOneTime / recoverLifeSpeed
    seconds of play, +1 maximum (and a full refill) per shop level, cap 44;
  * stock: 2 x tableNum + 2 slots, one dish per slot, the canStock look-ahead;
  * customers arrive every spanMin..spanMax seconds while a place is free,
    order from stock one dish at a time (rice first, then main, then any
    other type; at most one dish per category, three per visit; children
    never get alcohol), eat 10 s per dish (x eatSpeed) and pay the sum of
    COST + REVENUE of what they ate, in coins of 25 (the rest is lost);
  * coins count towards lifetime earnings, which raise the shop level;
  * away time: cook points refill, one background customer per 30 minutes
    away, up to the free places.

The equipment comes from data/buildParam.tsv and data/buildList.tsv: the
player buys the pieces of the equipment window in its order, each once the shop
level, the prerequisite and the money allow. Everything the sheets do not
decide (arrival range, places, player habits) is an assumption, kept in the
Assumptions class and printed with every report. Two players are modelled:
the planner (default) cooks whatever brings its next unlock soonest; the casual
player (--casual 1) keeps the counter stocked, rotates dishes, tries new ones and
prefers dishes whose locked follower the dish list shows. Run with --help for
the options; docs/progression.md explains the figures.
"""

from __future__ import annotations

import argparse
import dataclasses
import math
import random
import statistics
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOOD_SHEET = ROOT / "data" / "foodParam.tsv"
LEVEL_SHEET = ROOT / "data" / "foodLevel.tsv"
BUILD_SHEET = ROOT / "data" / "buildParam.tsv"
BUILD_LIST = ROOT / "data" / "buildList.tsv"

HEADER = ["ID", "NAME", "NEED_FOOD", "NEED_LVL", "RANK", "COST", "REVENUE",
          "LIFE", "TIME", "NUM", "TYPE", "EXPLAIN"]
TYPES = {"ごはん": 0, "メイン": 1, "サブ": 2, "飲み物": 3, "アルコール": 4, "その他": 5}
ALCOHOL = 4
FOODMAX = 64
MAX_LEVEL = 20
XP_RATE = 2
XP_CAP = 999
COIN = 25

# Lifetime earnings needed to leave shop level n (n = 1..30).
SHOP_LV_VALUE = [600, 1920, 4080, 7200, 12240, 17640, 24840, 32490, 40590, 54270,
                 68670, 83790, 102270, 121590, 141750, 171750, 202950, 235350, 273150, 312300,
                 352800, 399300, 456900, 516300, 583620, 652920, 724200, 804120, 886200, 970440]
LIFE_MAX_CAP = 44


@dataclasses.dataclass
class Assumptions:
    """Values the dish sheet does not decide. Defaults are the game's defaults where it has one."""
    start_money: int = 0            # gameManager.money of a new game
    life_max: int = 15              # cookPointManager.lifeMax of a new game
    add_one_time: float = 30.0      # cookPointManager.addOneTime
    recover_speed: float = 2.0      # gameManager.recoverLifeSpeed
    away_span: float = 15.0         # seconds of absence per point returned (hp task span)
    span_min: float = 15.0          # customerManager.spanMin
    span_max: float = 60.0          # customerManager.spanMax
    places: int = 4                 # places enabled in a new game
    child_share: float = 0.2        # share of arrivals that are children
    walk_in: float = 4.5            # seconds from arrival to sitting down
    react: float = 1.5              # seconds the player takes to tap a bubble
    coin_flight: float = 2.0        # seconds until coins reach the counter
    tutorial: float = 90.0          # seconds of help pages and walk-through before normal arrivals
    days: int = 35
    sessions_per_day: int = 2
    session_minutes: float = 10.0
    first_session_minutes: float = 30.0   # a new player plays longer on the first day
    stock_cap: int = 12             # portions the player keeps of one dish at most (x2 for the target)
    queue_len: int = 2              # batches the player keeps queued
    buy_equipment: bool = True
    casual: bool = False            # the casual player instead of the planner


# What a piece does beyond opening places, by equipment number (the game's rule; piece 9's
# fever weight does not matter without fever mode).
PIECE_EFFECTS = {2: ("cookSpeed", 0.5), 3: ("tableNum", 1), 5: ("tableNum", 2),
                 7: ("orderSpeed", 0.25), 8: ("eatSpeed", 0.5)}

EFFECT_FIELDS = {"tableNum": "table_num", "cookSpeed": "cook_speed",
                 "orderSpeed": "order_speed", "eatSpeed": "eat_speed"}


# ---------------------------------------------------------------- sheets

class SheetError(Exception):
    pass


@dataclasses.dataclass
class Dish:
    id: int
    name: str
    base: int
    base_level: int
    rank: int
    cost: int
    revenue: int
    life: int
    time: float
    num: int
    type: int
    explain: str

    @property
    def price(self) -> int:
        return self.cost + self.revenue

    @property
    def category(self) -> int:
        return self.type if self.type in (0, 1) else 2


def load_food(path: Path = FOOD_SHEET) -> list[Dish]:
    lines = path.read_text(encoding="utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    rows = []
    header_seen = False
    for n, line in enumerate(lines, 1):
        if line.startswith("#"):
            if header_seen:
                raise SheetError(f"{path.name}:{n}: comment after the header")
            continue
        cells = line.split("\t")
        if not header_seen:
            # The translations (NAME_CHN, ...) follow the columns the game computes with.
            translations = cells[len(HEADER):]
            if cells[:len(HEADER)] != HEADER or not all(c.endswith("_CHN") for c in translations):
                raise SheetError(f"{path.name}:{n}: header must be {' '.join(HEADER)}"
                                 " and then the Chinese columns")
            header_seen = True
            width = len(cells)
            continue
        if len(cells) != width:
            raise SheetError(f"{path.name}:{n}: {len(cells)} cells, expected {width}")
        rows.append((n, cells))
    if len(rows) != FOODMAX:
        raise SheetError(f"{path.name}: {len(rows)} dishes, expected {FOODMAX}")
    names = [c[1] for _, c in rows]
    dishes = []
    for index, (n, c) in enumerate(rows):
        def num(col: str, lo: int, hi: int) -> int:
            text = c[HEADER.index(col)]
            try:
                value = int(text)
            except ValueError:
                raise SheetError(f"{path.name}:{n}: {col} '{text}' is not an integer") from None
            if not lo <= value <= hi:
                raise SheetError(f"{path.name}:{n}: {col} {value} outside {lo}..{hi}")
            return value
        if num("ID", 0, 63) != index:
            raise SheetError(f"{path.name}:{n}: ID must equal the row index {index}")
        name, need, typ, explain = c[1], c[2], c[10], c[11]
        if not name or not explain:
            raise SheetError(f"{path.name}:{n}: empty NAME or EXPLAIN")
        if names.count(name) > 1:
            raise SheetError(f"{path.name}:{n}: NAME '{name}' is not unique")
        if typ not in TYPES:
            raise SheetError(f"{path.name}:{n}: TYPE '{typ}' is not one of {' '.join(TYPES)}")
        base = names.index(need) if need in names else -1
        if need and base < 0:
            raise SheetError(f"{path.name}:{n}: NEED_FOOD '{need}' names no dish")
        if base == index:
            raise SheetError(f"{path.name}:{n}: a dish cannot unlock itself")
        d = Dish(index, name, base, num("NEED_LVL", 1, MAX_LEVEL), num("RANK", 1, 5),
                 num("COST", 0, 100000), num("REVENUE", 0, 100000), num("LIFE", 1, LIFE_MAX_CAP),
                 float(num("TIME", 1, 3600)), num("NUM", 1, 98), TYPES[typ], explain)
        if d.base >= 0 and d.base_level < 2:
            raise SheetError(f"{path.name}:{n}: NEED_LVL must be 2 or more for a dish with a base dish")
        if d.price % COIN:
            raise SheetError(f"{path.name}:{n}: COST + REVENUE = {d.price} is not a whole number of coins")
        if d.price == 0:
            raise SheetError(f"{path.name}:{n}: a dish that earns nothing")
        if d.life > Assumptions.life_max:
            raise SheetError(f"{path.name}:{n}: LIFE {d.life} above the cook-point maximum of a new game")
        dishes.append(d)
    # every dish must be reachable from the dishes open at the start
    for d in dishes:
        seen, cur = set(), d
        while cur.base >= 0:
            if cur.id in seen:
                raise SheetError(f"{path.name}: '{d.name}' sits in a loop of base dishes")
            seen.add(cur.id)
            cur = dishes[cur.base]
    return dishes


def load_levels(path: Path = LEVEL_SHEET) -> list[int]:
    lines = [l for l in path.read_text(encoding="utf-8").split("\n") if l]
    if lines[0].split("\t") != ["level", "levelUpValue"]:
        raise SheetError(f"{path.name}:1: header must be level<TAB>levelUpValue")
    values = []
    for n, line in enumerate(lines[1:], 2):
        cells = line.split("\t")
        if len(cells) != 2 or int(cells[0]) != n - 2:
            raise SheetError(f"{path.name}:{n}: expected level {n - 2} and one value")
        values.append(int(cells[1]))
    if len(values) != MAX_LEVEL:
        raise SheetError(f"{path.name}: {len(values)} rows, expected {MAX_LEVEL}")
    for level in range(1, MAX_LEVEL):
        if not 1 <= values[level] <= XP_CAP:
            raise SheetError(f"{path.name}: levelUpValue[{level}] = {values[level]} outside 1..{XP_CAP}")
    return values



def load_equipment(path: Path = BUILD_SHEET, list_path: Path = BUILD_LIST) -> list[tuple]:
    """The pieces the equipment window sells, in its order:
    (piece, cost, shop level, piece needed first, places opened, effect)."""
    def rows(p: Path) -> list[dict[str, str]]:
        lines = [l.rstrip("\n") for l in p.read_text(encoding="utf-8").splitlines()]
        lines = [l for l in lines if l and not l.startswith("#")]
        header = lines[0].split("\t")
        return [dict(zip(header, l.split("\t"))) for l in lines[1:]]
    pieces = {}
    for r in rows(path):
        seats = sum(1 for c in ("addSeat1", "addSeat2") if int(r[c]) >= 0)
        pid = int(r["id"])
        pieces[pid] = (pid, int(r["cost"]), int(r["needShopLevel"]), int(r["needBuild"]), seats,
                       PIECE_EFFECTS.get(pid))
    if len(pieces) != 13:
        raise SheetError(f"{path.name}: expected 13 pieces, found {len(pieces)}")
    listed = [int(r["buildID"]) for r in rows(list_path)]
    if len(listed) != 10 or len(set(listed)) != 10 or not all(i in pieces for i in listed):
        raise SheetError(f"{list_path.name}: expected 10 different pieces 0..12")
    return [pieces[i] for i in listed]


EQUIPMENT = load_equipment()

# ---------------------------------------------------------------- the diner

class Customer:
    def __init__(self, sim: "Sim", seated: bool):
        self.sim = sim
        self.child = sim.rng.random() < sim.a.child_share
        self.walk = 0.0 if seated else sim.a.walk_in
        self.state = "WALK" if not seated else "SITWAIT"
        self.request_time = sim.order_timer()
        self.food = [-1, -1, -1]
        self.on_table = [False, False, False]
        self.eat_time = [0.0, 0.0, 0.0]
        self.ordered: list[int] = []
        self.eat_num = 0
        self.total_food = 0
        self.is_request = False
        self.serve_in = -1.0
        self.pay_in = -1.0
        self.pay = 0

    def step(self, dt: float) -> bool:
        """One step; returns False when the customer has left."""
        s = self.sim
        if self.state == "WALK":
            self.walk -= dt
            if self.walk <= 0:
                self.state = "SITWAIT"
            return True
        if self.state == "PAY":
            self.pay_in -= dt
            if self.pay_in <= 0:
                s.pay(self.pay)
                return False
            return True
        # order step
        if self.total_food < 3 and not self.is_request:
            self.request_time -= dt
            if self.request_time < 0:
                self.request_time = s.order_timer()
                fid = s.choose_order(self)
                if fid >= 0:
                    self.ordered.append(fid)
                    s.reserve(fid)
                    self.eat_time[self.eat_num] = 10.0 * s.eat_speed
                    self.food[self.eat_num] = fid
                    self.is_request = True
                    self.total_food += 1
                    self.serve_in = s.a.react
        # the player serves the pending order
        if self.is_request:
            self.serve_in -= dt
            if self.serve_in <= 0:
                fid = self.food[self.eat_num]
                self.on_table[self.eat_num] = True
                self.eat_num += 1
                s.consume(fid)
                self.state = "EAT"
                self.is_request = False
                if self.total_food < 3:
                    self.request_time = s.order_timer()
        if self.state == "EAT":
            running = 0.0
            for i in range(3):
                if not self.on_table[i]:
                    continue
                running += dt
                self.eat_time[i] -= running
                if self.eat_time[i] < 0 and self.food[i] != -1:
                    self.pay += s.dishes[self.food[i]].price
                    s.dishes_eaten += 1
                    self.food[i] = -1
                    self.on_table[i] = False
                    if not any(self.on_table):
                        self.state = "SITWAIT"
                    if all(f == -1 for f in self.food):
                        self.state = "PAY"
                        self.pay_in = s.a.react
                        return True
        return True


class Sim:
    def __init__(self, dishes: list[Dish], levels: list[int], a: Assumptions, seed: int):
        self.dishes = dishes
        self.levels = levels
        self.cum = [0, 0]
        for level in range(1, MAX_LEVEL):
            self.cum.append(self.cum[-1] + levels[level])
        self.a = a
        self.rng = random.Random(seed)
        self.money = a.start_money
        self.total_money = 0
        self.shop_lv = 1
        self.life_max = a.life_max
        self.life_now = a.life_max
        self.now_time = 0.0
        self.level = [1] * FOODMAX
        self.xp = [0] * FOODMAX
        self.can_cook = [d.base < 0 for d in dishes]
        self.children = [[c.id for c in dishes if c.base == d.id] for d in dishes]
        self.table_num = 0
        self.cook_speed = 1.0
        self.order_speed = 1.0
        self.eat_speed = 1.0
        self.places = a.places
        self.built: set[int] = set()
        self.stock: list[list[int] | None] = [None] * 6   # [foodID, foodNum, reserveNum]
        self.queue: list[int] = []
        self.cook_time = 0.0
        self.customers: list[Customer] = []
        self.span = 2.0
        self.play = 0.0       # seconds of play so far
        self.day = 1
        self.unlocks: list[tuple[int, float, int, int]] = []   # (dish, play seconds, day, shop level)
        self.unlock_order: dict[int, int] = {}
        self.cooked: set[int] = set()
        self.turns: dict[int, int] = {}
        self.purchases: list[tuple[int, float, int, int]] = []   # (equipment, play seconds, day, shop level)
        self.payable: dict[int, tuple[float, int, int]] = {}   # first moment each piece could be paid
        self.idle_days: list[int] = []      # days ending with money and nothing to spend it on
        self.seat_seconds = 0.0             # customer-seconds in the diner, for the day's occupancy
        self.open_seconds = 0.0             # place-seconds open
        self.return_fill: list[tuple[int, float]] = []   # (day, share of the places taken on return)
        # (day, play seconds, dishes open, shop level, lifetime earnings, places, occupancy, money)
        self.daily: list[tuple[int, float, int, int, int, int, float, int]] = []
        self.pending_coins: list[tuple[float, int]] = []
        self.earned_by_day: dict[int, int] = {}
        self.batches = 0
        self.points_spent = 0
        self.full_seconds = 0.0   # seconds of play with the cook points at their maximum
        self.visits = 0
        self.dishes_eaten = 0
        self.in_tutorial = False
        self.think = 0.0

    # -- helpers of the game's rules
    def stock_max(self) -> int:
        return 2 * self.table_num + 2

    def order_timer(self) -> float:
        return self.rng.uniform(3.0, 4.0) * self.order_speed

    def next_level_xp(self, fid: int) -> int:
        return 0 if self.level[fid] >= MAX_LEVEL else self.levels[self.level[fid]]

    def projection(self) -> tuple[list[int], list[int]]:
        n = self.stock_max()
        ids = [-1] * 6
        counts = [0] * 6
        for k in range(n):
            if self.stock[k]:
                ids[k], counts[k] = self.stock[k][0], self.stock[k][1]
        for q in self.queue:
            qn = self.dishes[q].num
            for j in range(6):
                if ids[j] == q and counts[j] + qn <= 98:
                    counts[j] += qn
                    break
            else:
                for j in range(6):
                    if ids[j] == -1:
                        ids[j], counts[j] = q, qn
                        break
        return ids, counts

    def can_stock(self, fid: int) -> bool:
        ids, counts = self.projection()
        for k in range(self.stock_max()):
            if ids[k] == -1:
                return True
            if ids[k] == fid and counts[k] + self.dishes[fid].num < 99:
                return True
        return False

    def add_stock(self, fid: int) -> None:
        if not self.can_stock(fid):
            return
        n = self.stock_max()
        for k in range(n):
            if self.stock[k] and self.stock[k][0] == fid:
                self.stock[k][1] += self.dishes[fid].num
                return
        for k in range(n):
            if not self.stock[k]:
                self.stock[k] = [fid, self.dishes[fid].num, 0]
                return

    def reserve(self, fid: int) -> None:
        for slot in self.stock:
            if slot and slot[0] == fid:
                slot[2] += 1
                return

    def consume(self, fid: int) -> None:
        for k, slot in enumerate(self.stock):
            if slot and slot[0] == fid:
                if slot[1] > 0:
                    slot[1] -= 1
                    slot[2] -= 1
                if slot[1] <= 0:
                    self.stock[k] = None
                return

    def choose_order(self, c: Customer) -> int:
        ordered_cats = {self.dishes[f].category for f in c.ordered}
        for cat in (0, 1, 2):
            if cat in ordered_cats:
                continue
            pool = []
            for slot in self.stock[: self.stock_max()]:
                if not slot:
                    continue
                d = self.dishes[slot[0]]
                if d.category != cat or (c.child and d.type == ALCOHOL):
                    continue
                if slot[0] in c.ordered or slot[1] <= 0 or slot[1] == slot[2]:
                    continue
                pool.append(slot[0])
            if pool:
                return self.rng.choice(pool)
        return -1

    def pay(self, amount: int) -> None:
        self.visits += 1
        coins = amount // COIN
        if coins:
            self.pending_coins.append((self.a.coin_flight, coins))

    def add_money(self, add: int) -> None:
        self.money = min(self.money + add, 9999999)
        self.total_money = min(self.total_money + add, 9999999)
        self.earned_by_day[self.day] = self.earned_by_day.get(self.day, 0) + add
        # at most one shop level per earning
        if self.total_money >= SHOP_LV_VALUE[self.shop_lv - 1] and self.shop_lv < 30:
            self.shop_lv += 1
            self.life_max = min(self.life_max + 1, LIFE_MAX_CAP)
            self.life_now = self.life_max
            self.now_time = 0.0

    def add_food_exp(self, fid: int) -> None:
        self.xp[fid] = min(self.xp[fid] + XP_RATE, XP_CAP)
        while self.level[fid] < MAX_LEVEL and self.xp[fid] >= self.next_level_xp(fid):
            self.xp[fid] -= self.next_level_xp(fid)
            self.level[fid] += 1
            for j in self.children[fid]:
                if not self.can_cook[j] and self.dishes[j].base_level <= self.level[fid]:
                    self.can_cook[j] = True
                    self.unlock_order[j] = len(self.unlocks)
                    self.unlocks.append((j, self.play, self.day, self.shop_lv))

    # -- the simulated player
    def batches_to(self, fid: int, level: int) -> int:
        need = self.cum[level] - self.cum[self.level[fid]] - self.xp[fid]
        return max(1, math.ceil(need / XP_RATE))

    def effort(self, fid: int) -> tuple[float, int] | None:
        """Cook points still to spend on fid until it unlocks its next dish, and that level."""
        locked = [self.dishes[j].base_level for j in self.children[fid] if not self.can_cook[j]]
        if not locked:
            return None
        level = min(locked)
        return self.batches_to(fid, level) * self.dishes[fid].life, level

    def affordable(self, fid: int) -> bool:
        d = self.dishes[fid]
        return (self.can_cook[fid] and self.money >= d.cost and self.life_now >= d.life
                and self.can_stock(fid))

    def minutes_to_unlock(self, fid: int) -> float | None:
        """Rough minutes of play until fid unlocks its next dish, and None if it unlocks nothing more.

        A batch is limited either by the cook points it needs or by the customers who must
        eat its portions before the counter takes more (about one portion of a category
        every 40 seconds)."""
        e = self.effort(fid)
        if e is None:
            return None
        d = self.dishes[fid]
        points_rate = 60 * self.a.recover_speed / self.a.add_one_time
        sales_rate = 1.5
        return e[0] / d.life * max(d.life / points_rate, d.num / sales_rate)

    def plan(self) -> list[int]:
        """The dishes the player wants on the counter, most wanted first."""
        slots = self.stock_max()
        open_ids = [d.id for d in self.dishes if self.can_cook[d.id]]
        eta = {f: m for f in open_ids if (m := self.minutes_to_unlock(f)) is not None}
        growing = sorted(eta, key=lambda f: eta[f])

        def value(fid: int) -> float:
            d = self.dishes[fid]
            return d.num * d.price / d.life

        plan: list[int] = []
        if growing:
            plan.append(growing[0])
        # one dish of every category, so that a customer eats three dishes
        def best(cat: int) -> tuple[float, int]:
            g = [f for f in growing if self.dishes[f].category == cat and f not in plan]
            if g:
                return eta[g[0]], g[0]
            v = [f for f in open_ids if self.dishes[f].category == cat and f not in plan]
            return (1e9, max(v, key=value)) if v else (1e18, -1)
        covered = {self.dishes[f].category for f in plan}
        for _, fid in sorted(best(c) for c in (0, 1, 2) if c not in covered):
            if fid >= 0 and len(plan) < slots:
                plan.append(fid)
        for fid in growing:
            if len(plan) < slots and fid not in plan:
                plan.append(fid)
        for fid in sorted(open_ids, key=value, reverse=True):
            if len(plan) < slots and fid not in plan:
                plan.append(fid)
        return plan

    def pick_dish(self) -> int:
        ids, counts = self.projection()
        held = {ids[k]: counts[k] for k in range(self.stock_max()) if ids[k] >= 0}
        free_slots = sum(1 for k in range(self.stock_max()) if ids[k] < 0)
        plan = self.plan()
        wanted = []
        for rank, fid in enumerate(plan):
            if not self.affordable(fid):
                continue
            if fid not in held and not free_slots:
                continue
            cap = self.a.stock_cap * (2 if rank == 0 else 1)
            have = held.get(fid, 0)
            if have + self.dishes[fid].num > cap:
                continue
            wanted.append((have / self.dishes[fid].num - (2 if rank == 0 else 0), rank, fid))
        if wanted:
            return min(wanted)[2]
        # nothing planned can be cooked: earn with what the money allows
        if free_slots or not held:
            choices = [d.id for d in self.dishes if self.affordable(d.id) and d.id not in held]
            if choices and self.money < max(self.dishes[f].cost for f in plan):
                return max(choices, key=lambda f: self.dishes[f].num * self.dishes[f].price)
        return -1

    def casual_pick(self) -> int:
        """A player who keeps the counter stocked and tries what is new, but plans no unlocks."""
        ids, counts = self.projection()
        held = {ids[k]: counts[k] for k in range(self.stock_max()) if ids[k] >= 0}
        free_slots = sum(1 for k in range(self.stock_max()) if ids[k] < 0)
        # a dish stays on the counter for a few batches, then is left to sell out
        for fid, n in sorted(held.items(), key=lambda kv: kv[1]):
            if n < 2 * self.dishes[fid].num and self.turns.get(fid, 0) > 0 and self.affordable(fid):
                self.turns[fid] -= 1
                return fid
        if free_slots:
            held_cats = {self.dishes[f].category for f in held}
            choices = [d.id for d in self.dishes if self.affordable(d.id) and d.id not in held]
            if choices:
                # a missing category first, a dish never cooked next, then a dish whose locked
                # follower the dish list shows (greyed, with its level hint), otherwise any
                fid = max(choices, key=lambda f: (self.dishes[f].category not in held_cats,
                                                  f not in self.cooked,
                                                  any(not self.can_cook[j] for j in self.children[f]),
                                                  self.rng.random()))
                self.turns[fid] = self.rng.randint(3, 8)
                return fid
        return -1

    def cook_one(self, fid: int) -> None:
        d = self.dishes[fid]
        self.cooked.add(fid)
        self.life_now -= d.life
        self.money -= d.cost
        self.points_spent += d.life
        self.queue.append(fid)
        if len(self.queue) == 1:
            self.cook_time = 0.0

    def cook(self) -> None:
        if self.in_tutorial:
            return
        while len(self.queue) < self.a.queue_len:
            fid = self.casual_pick() if self.a.casual else self.pick_dish()
            if fid < 0:
                return
            self.cook_one(fid)

    def buy(self) -> None:
        if not self.a.buy_equipment or self.in_tutorial:
            return
        for eid, cost, lv, need, seats, effect in EQUIPMENT:
            if (eid not in self.built and eid not in self.payable and self.shop_lv >= lv
                    and self.money >= cost and (need < 0 or need in self.built)):
                self.payable[eid] = (self.play, self.day, self.shop_lv)
        for eid, cost, lv, need, seats, effect in EQUIPMENT:
            if eid in self.built:
                continue
            if need >= 0 and need not in self.built:
                continue
            # keep enough money to cook the dearest open dish twice
            keep = 2 * max(d.cost for d in self.dishes if self.can_cook[d.id])
            if self.shop_lv >= lv and self.money >= cost + keep:
                self.money -= cost
                self.built.add(eid)
                self.purchases.append((eid, self.play, self.day, self.shop_lv))
                self.places = min(12, self.places + seats)
                if effect:
                    setattr(self, EFFECT_FIELDS[effect[0]], effect[1])
            return  # one purchase decision at a time, in list order

    # -- time
    def step(self, dt: float) -> None:
        a = self.a
        self.play += dt
        # cook points
        if self.life_now >= self.life_max:
            self.full_seconds += dt
        else:
            self.now_time += dt * a.recover_speed
            if self.now_time >= a.add_one_time:
                self.life_now += 1
                self.now_time = 0.0
        if self.in_tutorial and self.play >= a.tutorial:
            self.in_tutorial = False
        # cooking queue
        if self.queue:
            self.cook_time += dt
            fid = self.queue[0]
            if self.cook_time >= self.dishes[fid].time * self.cook_speed:
                self.add_stock(fid)
                self.add_food_exp(fid)
                self.batches += 1
                self.queue.pop(0)
                self.cook_time = 0.0
        # coins flying to the counter
        landed = [c for t, c in self.pending_coins if t - dt <= 0]
        self.pending_coins = [(t - dt, c) for t, c in self.pending_coins if t - dt > 0]
        for coins in landed:
            for _ in range(coins):
                self.add_money(COIN)
        # arrivals (only the first customer during the walk-through)
        if self.in_tutorial:
            self.customers = [c for c in self.customers if c.step(dt)]
            return
        self.span -= dt
        if self.span < 0:
            self.span = self.rng.uniform(a.span_min, a.span_max)
            if len(self.customers) < self.places:
                self.customers.append(Customer(self, seated=False))
        self.customers = [c for c in self.customers if c.step(dt)]
        self.seat_seconds += len(self.customers) * dt
        self.open_seconds += self.places * dt
        # the player looks at the counter about once a second
        self.think -= dt
        if self.think <= 0:
            self.think = 1.0
            self.buy()
            self.cook()

    def session(self, minutes: float, dt: float = 0.25) -> None:
        steps = int(minutes * 60 / dt)
        for _ in range(steps):
            self.step(dt)
            if all(self.can_cook):
                return

    def away(self, minutes: float) -> None:
        # the batch in the pan waits, customers inside wait; points and background customers come
        self.pending_coins = [(0.01, c) for _, c in self.pending_coins]
        points = int(minutes * 60 / self.a.away_span)
        self.life_now = max(self.life_now, min(self.life_max, self.life_now + points))
        self.now_time = 0.0
        free = self.places - len(self.customers)
        for _ in range(max(0, min(int(minutes) // 30, free))):
            self.customers.append(Customer(self, seated=True))
        self.return_fill.append((self.day, len(self.customers) / self.places))

    def run(self) -> None:
        a = self.a
        for day in range(1, a.days + 1):
            self.day = day
            gap = 24 * 60 / a.sessions_per_day
            for s in range(a.sessions_per_day):
                minutes = a.first_session_minutes if (day == 1 and s == 0) else a.session_minutes
                if day == 1 and s == 0:
                    # help pages and the walk-through: the first customer, one batch of the first dish
                    self.in_tutorial = True
                    self.span = 2.0
                    self.customers.append(Customer(self, seated=False))
                    self.cook_one(0)
                self.session(minutes)
                if all(self.can_cook):
                    break
                self.away(gap - minutes)
            self.daily.append((day, self.play, sum(self.can_cook), self.shop_lv, self.total_money,
                               self.places, self.seat_seconds / max(self.open_seconds, 1.0), self.money))
            self.seat_seconds = self.open_seconds = 0.0
            # Money with nowhere to go: every piece the level allows is built, and what is left
            # waits for a level (or there is nothing left at all).
            waiting = [e for e in EQUIPMENT if e[0] not in self.built]
            if all(e[2] > self.shop_lv for e in waiting) and (
                    not waiting or self.money >= min(e[1] for e in waiting)):
                self.idle_days.append(day)
            if all(self.can_cook):
                return


# ---------------------------------------------------------------- report

MILESTONES = [1, 5, 10, 20, 40, 60]


def run_many(dishes, levels, a: Assumptions, runs: int, seed: int):
    results = []
    for r in range(runs):
        sim = Sim(dishes, levels, a, seed + r)
        sim.run()
        results.append(sim)
    return results


def fmt_minutes(m: float) -> str:
    return f"{m:7.1f}"


def report(dishes, levels, a: Assumptions, runs: int, seed: int, verbose: bool) -> int:
    sims = run_many(dishes, levels, a, runs, seed)
    opened = sum(1 for d in dishes if d.base < 0)
    total = FOODMAX - opened
    print(f"dishes open at the start: {opened} "
          f"({', '.join(d.name for d in dishes if d.base < 0)}); dishes to unlock: {total}")
    print(f"runs: {runs} (seeds {seed}..{seed + runs - 1}); figures are medians")
    print()
    print("assumptions:")
    for f in dataclasses.fields(a):
        print(f"  {f.name:22} {getattr(a, f.name)}")
    print(f"  points per minute of play  {60 * a.recover_speed / a.add_one_time:.1f}")
    print(f"  customers per hour (cap)   {3600 / ((a.span_min + a.span_max) / 2):.0f}")
    print()
    marks = [m for m in MILESTONES if m < total] + [total]
    print(" unlock | play minutes |  day | shop Lv")
    print("--------+--------------+------+--------")
    for m in marks:
        got = [s.unlocks[m - 1] for s in sims if len(s.unlocks) >= m]
        if len(got) < len(sims):
            print(f" {m:6} | not reached in {len(sims) - len(got)} of {len(sims)} runs within {a.days} days")
            continue
        minutes = statistics.median(g[1] / 60 for g in got)
        day = statistics.median(g[2] for g in got)
        lv = statistics.median(g[3] for g in got)
        print(f" {m:6} | {fmt_minutes(minutes):>12} | {day:4.0f} | {lv:6.0f}")
    print()
    equipment_report(sims)
    print()
    s0 = sims[0]
    print(f"run 1: {s0.batches} batches, {s0.points_spent} cook points spent, "
          f"lifetime earnings {s0.total_money}, shop Lv {s0.shop_lv}, "
          f"equipment {sorted(s0.built)}, {s0.play / 60:.0f} minutes played")
    print(f"run 1: {s0.visits} paying visits ({s0.visits / (s0.play / 3600):.0f} per hour of play), "
          f"{s0.dishes_eaten / max(s0.visits, 1):.2f} dishes per visit, "
          f"cook points full {100 * s0.full_seconds / s0.play:.0f}% of the time")
    if verbose:
        print()
        print("run 1, every unlock:")
        for fid, t, day, lv in s0.unlocks:
            d = dishes[fid]
            print(f"  {t / 60:7.1f} min  day {day:2}  shop Lv {lv:2}  rank {d.rank}  "
                  f"{d.name} (from {dishes[d.base].name} Lv{d.base_level})")
        print()
        print("run 1, equipment bought:")
        for eid, t, day, lv in s0.purchases:
            print(f"  {t / 60:7.1f} min  day {day:2}  shop Lv {lv:2}  piece {eid}")
        print()
        print("run 1, end of each day:")
        print("  day | play minutes | dishes open | shop Lv | lifetime earnings | money | places | filled")
        for day, t, n, lv, total, places, filled, money in s0.daily:
            print(f"  {day:3} | {t / 60:12.0f} | {n:11} | {lv:7} | {total:17} | {money:5} | "
                  f"{places:6} | {100 * filled:5.0f}%")
        print()
        print("run 1, dish levels at the end:")
        print("  " + ", ".join(f"{d.name} {s0.level[d.id]}" for d in dishes))
    return 0


def equipment_report(sims) -> None:
    """When each piece of the window could first be paid for and when it was bought; for a piece
    that opens places, the share of the places the customers who came while the app was closed
    had taken at the returns of the day before; and the days on which money had nothing to go
    to."""
    print(" piece | cost    | shop Lv | affordable: minutes, day | bought: minutes, day | places taken on return, day before")
    print("-------+---------+---------+--------------------------+----------------------+-----------------------------")
    for eid, cost, lv, need, seats, effect in EQUIPMENT:
        can = [s.payable[eid] for s in sims if eid in s.payable]
        got = [p for s in sims for p in s.purchases if p[0] == eid]
        if len(can) < len(sims):
            print(f" {eid:5} | {cost:7} | {lv:7} | not in {len(sims) - len(can)} of {len(sims)} runs")
            continue
        bought = (f"{statistics.median(g[1] for g in got) / 60:9.0f}, {statistics.median(g[2] for g in got):3.0f}"
                  if len(got) == len(sims) else "       not always")
        filled = ""
        if seats:
            # The returns of the day before the purchase (the purchase's own day on day 1).
            before = [f for s in sims for p in s.purchases if p[0] == eid
                      for d, f in s.return_fill if d == max(1, p[2] - 1)]
            filled = f"{100 * statistics.median(before):.0f}%" if before else "no return yet"
        print(f" {eid:5} | {cost:7} | {lv:7} | {statistics.median(c[0] for c in can) / 60:15.0f}, "
              f"{statistics.median(c[1] for c in can):3.0f}      | {bought:>20} | {filled}")
    weeks = [sum(1 for d in s.idle_days if d <= 21) for s in sims]
    print(f"days of the first three weeks ending with money and nothing to buy: "
          f"median {statistics.median(weeks):.0f} (runs: {weeks})")


def unlock_table(dishes: list[Dish], levels: list[int]) -> int:
    """For every dish: what unlocks it and how many batches of that base dish a fresh game needs."""
    cum = [0, 0]
    for level in range(1, MAX_LEVEL):
        cum.append(cum[-1] + levels[level])
    names = {v: k for k, v in TYPES.items()}
    print("| ID | dish | type | rank | price | unlocked by | at level | batches of the base |")
    print("|---:|---|---|---:|---:|---|---:|---:|")
    for d in dishes:
        if d.base < 0:
            print(f"| {d.id} | {d.name} | {names[d.type]} | {d.rank} | {d.price} | open at the start | | |")
        else:
            batches = math.ceil(cum[d.base_level] / XP_RATE)
            print(f"| {d.id} | {d.name} | {names[d.type]} | {d.rank} | {d.price} | "
                  f"{dishes[d.base].name} ({d.base}) | {d.base_level} | {batches} |")
    return 0


def dish_days(dishes, levels, a: Assumptions, runs: int, seed: int) -> int:
    """Median play minutes and day at which each dish unlocks, for the current profile."""
    sims = run_many(dishes, levels, a, runs, seed)
    rows = []
    for d in dishes:
        if d.base < 0:
            continue
        got = [(t, day) for s in sims for fid, t, day, _ in s.unlocks if fid == d.id]
        if len(got) < len(sims):
            rows.append((1e18, d, None, None))
            continue
        rows.append((statistics.median(t for t, _ in got), d,
                     statistics.median(t for t, _ in got) / 60, statistics.median(day for _, day in got)))
    rows.sort(key=lambda r: r[0])
    print("| order | dish | rank | play minutes | day |")
    print("|---:|---|---:|---:|---:|")
    for n, (_, d, minutes, day) in enumerate(rows, 1):
        if minutes is None:
            print(f"| {n} | {d.name} | {d.rank} | not reached | |")
        else:
            print(f"| {n} | {d.name} | {d.rank} | {minutes:.0f} | {day:.0f} |")
    return 0


def main(argv: list[str]) -> int:
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--check", action="store_true", help="only validate the two sheets")
    p.add_argument("--runs", type=int, default=9, help="simulated players (different seeds)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--verbose", "-v", action="store_true", help="list every unlock of the first run")
    p.add_argument("--unlock-table", action="store_true",
                   help="print what unlocks each dish and after how many batches (Markdown), no simulation")
    p.add_argument("--dish-days", action="store_true",
                   help="print the median unlock time of every dish (Markdown)")
    for f in dataclasses.fields(Assumptions):
        flag = "--" + f.name.replace("_", "-")
        if f.type in ("bool", bool):
            p.add_argument(flag, type=lambda s: s.lower() in ("1", "true", "yes", "on"), default=f.default)
        else:
            kind = int if f.type in ("int", int) else float
            p.add_argument(flag, type=kind, default=f.default)
    args = p.parse_args(argv)
    try:
        dishes = load_food()
        levels = load_levels()
    except (SheetError, OSError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    if args.check:
        print(f"{FOOD_SHEET.name} and {LEVEL_SHEET.name}: ok")
        return 0
    if args.unlock_table:
        return unlock_table(dishes, levels)
    a = Assumptions(**{f.name: getattr(args, f.name) for f in dataclasses.fields(Assumptions)})
    if args.dish_days:
        return dish_days(dishes, levels, a, args.runs, args.seed)
    return report(dishes, levels, a, args.runs, args.seed, args.verbose)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
