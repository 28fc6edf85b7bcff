#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int MostPushes = 16;
constexpr float Slack = 0.001f;
constexpr float Touching = 0.01f;
constexpr float ShortestStride = 0.01f;
// A clear place is looked for on rings this far apart, in steps as long around them, and then moved closer to within
// the precision. Solids thinner than the crossing step may be passed through on the way there.
constexpr float SearchStep = 0.1f;
constexpr int SearchRings = 60;
constexpr int FewestDirections = 8;
constexpr float SearchPrecision = 0.005f;
constexpr float CrossingStep = 0.05f;
constexpr float ReachStep = 0.05f;
// A stride that gets less far than this part of itself along the walk looks for a way round what stopped it.
constexpr float MostSlowedByACorner = 0.5f;
constexpr std::array CornerTurns = {glm::radians(20.f), glm::radians(40.f), glm::radians(60.f), glm::radians(80.f)};
constexpr int ReachRefinements = 4;
// How many faces what the body holds out may be moved out of in one step: the two of a corner, and a post in it.
constexpr int MostFacesMade = 3;
// How far from straight out of the face that what he holds meets a step back may turn and still be taken.
constexpr float MostTurnedStepBack = glm::radians(20.f);
// A walk that meets a side nearly head on, this near its end (from the body's centre to where it would pass the end),
// is led along it to pass the end at this part of its speed, as one who walks into the end of a table means to pass it;
// nearer the middle of a long side, a counter's or a wall's, it stops as ever. A side no longer than a table's with its
// chairs, or one that seats make part of (a solid that blocks no paths), however far they stand out, is passed from
// anywhere along it: seen from above, the room's aisles run slantwise across the screen, and one who walks along them
// meets the tables square. Of two ends that leave room, the one that costs the shorter detour: the way to it, less what
// that way already goes along the walk.
constexpr float MostHeadOn = glm::radians(25.f);
constexpr float EndReach = 1.7f;
constexpr float ShortSide = 3;
constexpr float AlongEndShare = 0.7f;
constexpr float MostAgainstTheLean = glm::radians(15.f);
// An end that has no room past it, as a queue's rope ends at its counter, closes the side there. One held by a side
// closed at one end, longer than a short side and no longer than this, a counter's or a rope's, in a queue's lane or in
// the corner between its rope and the counter, is led to the other end from anywhere along it, since that is the only
// way on; so is one who meets it at a slant that would slide him into the closed end. Along a longer side, a room's
// wall into whose corner he walks, he stops as ever; a short one keeps its own rule for a barred end.
constexpr float MostClosedSide = 6;
// A walk that meets a side at more of a slant, up to this, where part of the body is already past an end that the slide
// would carry it away from, is led round that end instead: one who aims at the end of a counter means to pass it, not
// to be slid the length of it the other way.
constexpr float MostSlantPastANearEnd = glm::radians(45.f);
// Each of the rules above leads the body within a slant, and one who walks at a place beyond a side turns as he goes:
// away from head on as he is led to an end, and back toward it as he slides along the side the other way, so that where
// his aim lay on the bound of a rule he was led and slid by turns and stood shaking on the spot. So one who walks on
// from where his last stride along what held him left him, no further than this from the way that he walked when it
// began, goes on along it as he went, led or slid, and is led back round no end.
constexpr float MostTurnWhileHeld = glm::radians(30.f);
// A round corner met no further than this from head on to either of its sides is met along its diagonal.
constexpr float MostSlantToBothSides = glm::radians(50.f);
// A walk that meets a side so nearly head on that a stride slides less than half its length along the walk is not
// carried along it into a nook, where another solid stands across that side this near or less ahead, before the body
// would be past its end: he stops where he met the side, as one who walks into the end of an oven against a wall
// means neither to be wedged behind it nor to be drawn standing in it.
constexpr float NookReach = EndReach;
// The cosine of how far, at the least, the face of a solid that stands across the way turns back against it.
constexpr float AcrossTheWay = 0.5f;
// One put out of what was built where he stood is left this far from it where there is room, so that he is seen
// beside it and not pressed into it, and on the side that faces the viewer where that is not much further: behind, a
// table hides his feet and an oven all of him.
constexpr float RoomAround = 0.25f;
constexpr float BehindCost = 0.5f;
// Nor is he drawn over it, or under it, where that is at most this much further: standing so, he looks inside it.
constexpr float WorthBeingSeenClear = 1.4f;
// Of the body's radius, how wide the figure is drawn: his arms, held out to carry, reach past his feet.
constexpr float DrawnWidth = 1.3f;
// How tall the figure is drawn, up to the top of his hat, at the least: the body that meets the world may be lower.
constexpr float DrawnHeight = 1.9f;

bool IsSolidFor(const BoxGrid::Entry& box, const Cylinder& body) {
    return !box.Box->IsTrigger && box.Shape.Bottom <= body.Top && box.Shape.Top >= body.Bottom;
}

// A body that touches a wall after sliding along it may overlap it by a rounding error.
bool IsClear(Cylinder body, BoxGrid& boxes) {
    body.Radius -= Slack;
    for (const BoxGrid::Entry* box : boxes.Near(body)) {
        if (IsSolidFor(*box, body) && box->Shape.DistanceTo(body.Center) < body.Radius) return false;
    }
    return true;
}

bool IsWayOpen(const Cylinder& body, const Vec2& to, BoxGrid& boxes) {
    const Vec2 from = body.Center;
    const int steps = 1 + static_cast<int>(glm::distance(from, to) / CrossingStep);
    for (int i = 1; i <= steps; ++i) {
        Cylinder point = body;
        point.Center = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
        point.Radius = 0;
        for (const BoxGrid::Entry* box : boxes.Near(point)) {
            if (IsSolidFor(*box, point) && box->Shape.DistanceTo(point.Center) == 0 && box->Shape.DistanceTo(from) > 0)
                return false;
        }
    }
    return true;
}

// False if the body is wedged: getting out of one solid keeps putting it into another.
// A solid that was built around the body's `start` does not count. It is left on foot, since the shortest way out may
// lead into a wall.
// The deepest overlap is undone first, and then whatever still overlaps: a stride that slides along a table's chairs
// also grazes the corner of the table beyond them, and pushed out of that corner first it would lose its slide,
// although out of the chairs it no longer touches the table at all.
bool PushOut(Cylinder& body, BoxGrid& boxes, const Vec2& start) {
    for (int i = 0; i < MostPushes; ++i) {
        std::optional<Vec2> deepest;
        for (const BoxGrid::Entry* box : boxes.Near(body)) {
            const std::optional<Vec2> move = box->Box->IsTrigger ? std::nullopt : box->Shape.WayOut(body);
            if (!move || box->Shape.DistanceTo(start) == 0) continue;
            if (!deepest || glm::length(*move) > glm::length(*deepest)) deepest = move;
        }
        if (!deepest) return true;
        body.Center += *deepest;
        if (glm::length(*deepest) <= Slack) return true;
    }
    return false;
}

// Whether what holds the body back, where it stands, is the corner of a solid and no side of one.
bool IsHeldByACorner(const Cylinder& body, BoxGrid& boxes, const Vec2& start) {
    bool isHeld = false;
    for (const BoxGrid::Entry* box : boxes.Near(body)) {
        if (!IsSolidFor(*box, body) || box->Shape.DistanceTo(start) == 0) continue;
        const float distance = box->Shape.DistanceTo(body.Center);
        if (distance > body.Radius + Touching) continue;
        if (distance - box->Shape.SideDistanceTo(body.Center) < Slack) return false;
        isHeld = true;
    }
    return isHeld;
}

// Whether the corner of `box` at `corner`, the point of it that the body meets, lies on or in another of the solids
// `around`: the corner of a table that stands in the row of its chairs, whose side runs on past it, is no corner that
// the body could be held by.
bool IsBuried(const Vec2& corner, const BoxGrid::Entry& box, std::span<const BoxGrid::Entry* const> around) {
    return std::ranges::any_of(around, [&](const BoxGrid::Entry* other) {
        return other != &box && other->Shape.DistanceTo(corner) <= Touching;
    });
}

// The middle of the shape along a direction, and half its length that way.
std::pair<float, float> SpanAlong(const Footprint& shape, const Vec2& direction) {
    return {glm::dot(shape.Center, direction), std::abs(glm::dot(shape.Across, direction)) * shape.HalfSize.x +
                                                   std::abs(glm::dot(shape.Along(), direction)) * shape.HalfSize.y};
}

// Where a body that touches a shape meets it: the side that it belongs to, and at a corner the other side as well.
// A corner that another solid `around` buries, and a shape that the body does not touch, are not met; a body whose
// centre is within the straight parts of both sides, inside the shape, meets none (no value).
struct SideMet {
    bool IsMet = false;
    Vec2 Side{0};
    std::optional<Vec2> OtherSide;
};

std::optional<SideMet> MeetSide(const BoxGrid::Entry& box, const Cylinder& body,
                                std::span<const BoxGrid::Entry* const> around) {
    const Footprint& shape = box.Shape;
    if (shape.DistanceTo(body.Center) > body.Radius + Touching) return SideMet{};
    const Vec2 offset = body.Center - shape.Center;
    const Vec2 local(glm::dot(offset, shape.Across), glm::dot(offset, shape.Along()));
    // Beyond the straight parts of both sides, the body meets a corner. Unless another solid buries it, it belongs
    // to the side that it faces more, which it continues: one led to an end is led on until he is past its
    // corner, and one who walks at a round table's end meets its rim as he would its side.
    const Vec2 beyond = glm::abs(local) - shape.StraightHalfSize();
    if (beyond.x <= 0 && beyond.y <= 0) return std::nullopt;
    const bool isCorner = beyond.x > 0 && beyond.y > 0;
    if (isCorner && IsBuried(shape.NearestPoint(body.Center), box, around)) return SideMet{};
    const Vec2 acrossSide = shape.Across * std::copysign(1.f, local.x);
    const Vec2 alongSide = shape.Along() * std::copysign(1.f, local.y);
    const bool isAcross = beyond.x > beyond.y;
    SideMet met{true, isAcross ? acrossSide : alongSide, std::nullopt};
    if (isCorner) met.OtherSide = isAcross ? alongSide : acrossSide;
    return met;
}

bool WalksIntoANook(Cylinder body, const Vec2& way, BoxGrid& boxes, const Vec2& start);

// The way along the side that holds the body, met head on by a walk `way` long, to the end of it nearer than the reach
// where the body would pass it, with room there to go on: nothing in a nook or by a side too wide to pass. One led past
// an end walks on his way from there, and unless `looksOnward` is false, an end from which that way ends in a nook
// leads nowhere. `went`, unless 0, is the way that his last stride went along what held him, and `wasLed` whether it
// was led there.
std::optional<Vec2> WayPastAnEnd(const Cylinder& body, BoxGrid& boxes, const Vec2& start, const Vec2& way,
                                 bool looksOnward = true, const Vec2& went = Vec2(0), bool wasLed = false) {
    const float length = glm::length(way);
    if (length == 0) return std::nullopt;
    const Vec2 ahead = way / length;
    bool isHeld = false, isSlant = false, isRound = false;
    Vec2 out{0};
    // The side, from end to end and how far out it lies, of all that holds the body: a table's chairs and the table
    // itself make one.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest(), face = 0, back = 0;
    bool isOfSeats = false;
    // What holds the body, and what lies in line with that within the reach of an end: the grid lists only what may
    // touch the body, and so missed the post of a door whose wall it touched where the two lie in different cells.
    Cylinder reachable = body;
    reachable.Radius += EndReach;
    std::vector<const BoxGrid::Entry*> around;
    for (const BoxGrid::Entry* box : boxes.Near(reachable)) {
        if (IsSolidFor(*box, body) && box->Shape.DistanceTo(start) > 0) around.push_back(box);
    }
    // The side that holds the body most nearly head on; one that stands square across it, against which the body
    // stands, bars the end behind it and makes no nook with the side: along a wall the body is led on to the end away
    // from it as from anywhere near that end, and along a short side only where part of it is already past that end.
    // One who walks into the wall beside a board that stands against it is led on into the doorway by the board, while
    // one who walks into a table in its corner by a wall stops there.
    std::vector<std::pair<const BoxGrid::Entry*, SideMet>> held;
    std::optional<Vec2> headOn;
    for (const BoxGrid::Entry* box : around) {
        const std::optional<SideMet> met = MeetSide(*box, body, around);
        if (!met) return std::nullopt;
        if (!met->IsMet) continue;
        held.emplace_back(box, *met);
        if (!headOn || glm::dot(-met->Side, ahead) > glm::dot(-*headOn, ahead)) headOn = met->Side;
    }
    Vec2 barredEnd{0};
    for (const auto& [box, met] : held) {
        const Footprint& shape = box->Shape;
        const Vec2 side = met.Side;
        if (headOn && std::abs(glm::dot(side, *headOn)) < Slack) {
            barredEnd -= side;
            continue;
        }
        // Boxes side by side make one side; any other that holds the body makes a nook.
        if (isHeld && glm::dot(side, out) < 1 - Slack) return std::nullopt;
        if (glm::dot(-side, ahead) < std::cos(MostSlantPastANearEnd)) return std::nullopt;
        // A round corner met at a slant to both of its sides, along the diagonal between them, is slid round: led
        // round the end of the side that it belongs to, the body would soon belong to the other side, be led round
        // that one's end, back, and so stand still.
        if (met.OtherSide && shape.Rounding > 0 && glm::dot(-side, ahead) < std::cos(MostHeadOn) &&
            glm::dot(-*met.OtherSide, ahead) > std::cos(MostSlantToBothSides))
            return std::nullopt;
        isSlant = isSlant || glm::dot(-side, ahead) < std::cos(MostHeadOn);
        isRound = isRound || shape.Rounding > 0;
        isHeld = true;
        isOfSeats = isOfSeats || !box->Box->BlocksPaths;
        out = side;
        const auto [middle, half] = SpanAlong(shape, Vec2(-side.y, side.x));
        low = std::min(low, middle - half);
        high = std::max(high, middle + half);
        const auto [across, depth] = SpanAlong(shape, side);
        face = across + depth;
        back = across - depth;
    }
    if (!isHeld) return std::nullopt;
    // Just led out from its face round the end of the side beside it, he meets the corner between the two along its
    // diagonal, and each side would lead him round it onto the other in turn.
    if (wasLed && glm::dot(went, out) > std::cos(MostHeadOn)) return std::nullopt;
    const Vec2 along(-out.y, out.x);
    // Solids in line that it does not touch yet carry the side on to an end further off: a bar's top beyond the end of
    // its stools.
    for (bool isLonger = true; isLonger;) {
        isLonger = false;
        for (const BoxGrid::Entry* box : around) {
            const auto [middle, half] = SpanAlong(box->Shape, along);
            const bool isBeyond = middle - half < low - Touching || middle + half > high + Touching;
            const bool adjoins = middle + half >= low - Touching && middle - half <= high + Touching;
            const auto [across, depth] = SpanAlong(box->Shape, out);
            if (!isBeyond || !adjoins || std::abs(across + depth - face) > Touching) continue;
            low = std::min(low, middle - half);
            high = std::max(high, middle + half);
            isOfSeats = isOfSeats || !box->Box->BlocksPaths;
            isLonger = true;
        }
    }
    const float at = glm::dot(body.Center, along);
    const bool isShort = high - low <= ShortSide || isOfSeats;
    const float reach = isSlant || (isShort && barredEnd != Vec2(0)) ? 2 * body.Radius
                        : isShort                                    ? std::numeric_limits<float>::max()
                                                                     : EndReach;
    const auto toEndOf = [&](float end) { return (end > 0 ? high - at : at - low) + body.Radius; };
    // Where the body would stand once past an end, if it has room there and gets there along the side: as far off its
    // face as one led along it, also for one who meets it at its corner and stands nearer, for whom a place past an end
    // that the side runs on from in line would lie in what carries it on, and the side seem closed there.
    const float offFace = std::max(0.f, face + body.Radius - glm::dot(body.Center, out));
    const auto pastEnd = [&](float end) -> std::optional<Cylinder> {
        Cylinder past = body;
        past.Center += along * (end * (toEndOf(end) + Touching)) + out * offFace;
        if (!IsClear(past, boxes) || !IsWayOpen(body, past.Center, boxes)) return std::nullopt;
        return past;
    };
    const auto isClosed = [&](float end) {
        return (glm::dot(along * end, barredEnd) > Slack || !pastEnd(end)) &&
               (!isSlant || glm::dot(along * end, ahead) > 0);
    };
    const bool isClosedSide = !isShort && high - low <= MostClosedSide;
    // Whether the face round an end runs on, in line, into a solid behind the side and on past its back: round a door's
    // post from inside its doorway lies the face of the wall that it stands in, with nothing to pass. A table that
    // stands within the row of its chairs, its edge in line with theirs, carries no face on past them. Such an end
    // leads nowhere against the way that the walk leans: one who comes at the doorway at a slant and meets the post, or
    // the end of the wall, means to go in along it, not to be led back out round it and along the street's wall.
    const auto runsOnInLine = [&](float end) {
        const Vec2 onward = along * end;
        const float edge = end > 0 ? high : -low;
        return std::ranges::any_of(around, [&](const BoxGrid::Entry* box) {
            const auto [middle, half] = SpanAlong(box->Shape, onward);
            const auto [across, depth] = SpanAlong(box->Shape, out);
            return std::abs(middle + half - edge) < Touching && across + depth < face - Touching &&
                   across + depth > back - Touching && across - depth < back - Touching;
        });
    };
    // The room to go on is looked for first the way the walk goes: past the end, a step that way must slide on for at
    // least half its length, as it does past a corner that it grazes, and not be held by the corner that it leans
    // back into. Where neither end has room so, and the walk is all but head on, straight past the end: one who leans
    // a little toward an end against a wall still means to pass the other.
    const auto wayPast = [&](const Vec2& onward) {
        std::optional<Vec2> best;
        float leastDetour = std::numeric_limits<float>::max();
        for (const float end : {-1.f, 1.f}) {
            const float toEnd = toEndOf(end);
            const float detour = toEnd * (1 - glm::dot(along * end, ahead));
            const bool isWayOut = isClosedSide && isClosed(-end);
            // Nor back the way that his last stride went along the side, other than out of a closed side, which is
            // the only way on.
            if (!isWayOut && glm::dot(along * end, went) < 0 &&
                std::abs(glm::dot(went, along)) > std::abs(glm::dot(went, out)))
                continue;
            // Nor round a round corner that the walk meets within the slant to both of its sides: there he slides
            // round its rim, back onto this side, and the two would undo each other.
            if ((toEnd > reach && !isWayOut) || detour >= leastDetour ||
                (isSlant && !isWayOut && glm::dot(along * end, ahead) >= 0) ||
                (glm::dot(along * end, ahead) < 0 && runsOnInLine(end)) ||
                (isSlant && isRound && glm::dot(-along * end, ahead) > std::cos(MostSlantToBothSides)) ||
                glm::dot(along * end, barredEnd) > Slack)
                continue;
            const std::optional<Cylinder> past = pastEnd(end);
            if (!past) continue;
            // The way out of a closed side goes on out past its end, round the corner that the walk leans back into.
            const Vec2 goesOn = isWayOut ? along * end : onward;
            // Led round an end at a slant, he looks for room on from where he stands wholly past it: just past the
            // corner his way on still grazes it, and whether that slid him on by half a stride turned with each small
            // change of his aim, as at a pad across the counter, which led him round the end and back along the side
            // in turn.
            Cylinder onwardPast = *past;
            if (isSlant && !isWayOut) onwardPast.Center += along * (end * body.Radius);
            const Vec2 goesFrom = onwardPast.Center;
            if (!IsClear(onwardPast, boxes)) continue;
            onwardPast.Center += goesOn * body.Radius;
            if (!PushOut(onwardPast, boxes, start) ||
                glm::dot(onwardPast.Center - goesFrom, goesOn) < body.Radius * MostSlowedByACorner)
                continue;
            // The way in from a doorway's post, whose other end leads only back out along the street's wall, is the
            // only way on, also where the room's own wall stands close inside the doorway: he is led in and meets it
            // there rather than be turned out.
            const bool isWayIn = glm::dot(along * end, ahead) > 0 && runsOnInLine(-end);
            Cylinder atTheEnd = *past;
            atTheEnd.Center -= along * (end * Touching);
            if (looksOnward && !isWayIn && WalksIntoANook(atTheEnd, ahead, boxes, start)) continue;
            leastDetour = detour;
            best = along * end;
        }
        return best;
    };
    if (const std::optional<Vec2> best = wayPast(ahead)) return best;
    if (glm::dot(-out, ahead) < std::cos(MostAgainstTheLean)) return std::nullopt;
    return wayPast(-out);
}

// Whether a stride `stride` long, which slides the body along the side of a solid that holds it, would carry it on
// into another solid within the nook reach, before it is past that side's end.
bool SlidesIntoANook(const Cylinder& body, const Vec2& stride, BoxGrid& boxes, const Vec2& start) {
    // The grid is asked again only once the side is found, and its first answer is not walked on after that.
    for (const BoxGrid::Entry* box : boxes.Near(body)) {
        if (!IsSolidFor(*box, body) || box->Shape.DistanceTo(start) == 0) continue;
        // A corner is no side to slide along; the corner of a table in the row of its chairs is part of theirs.
        const Vec2 out = body.Center - box->Shape.NearestPoint(body.Center);
        const float distance = glm::length(out);
        if (distance > body.Radius + Touching || distance < Slack || glm::dot(stride, out) >= 0 ||
            distance - box->Shape.SideDistanceTo(body.Center) >= Slack)
            continue;
        const Vec2 face = glm::normalize(out);
        const Vec2 slide = stride - face * glm::dot(stride, face);
        if (glm::length(slide) < Slack) return false;
        const Vec2 along = glm::normalize(slide);
        const auto [middle, half] = SpanAlong(box->Shape, along);
        const float reach = std::min(middle + half - glm::dot(body.Center, along) + body.Radius, NookReach);
        // What lies in line with the side carries it on, a round side's tangent running into it as well; only what
        // stands across the way makes a nook.
        for (float ahead = ReachStep; ahead <= reach; ahead += ReachStep) {
            Cylinder there = body;
            there.Center += along * ahead;
            for (const BoxGrid::Entry* other : boxes.Near(there)) {
                const std::optional<Vec2> back = IsSolidFor(*other, there) ? other->Shape.WayOut(there) : std::nullopt;
                if (back && glm::dot(*back, along) < -glm::length(*back) * AcrossTheWay) return true;
            }
        }
        return false;
    }
    return false;
}

// Whether one who walks `way` from where `body` stands, as far as the nook reach, ends in a nook: held up there where a
// stride slides into one or where nothing leads him on. Past the end of an oven that stands against a wall, beside the
// wall's end, the oven's end runs straight into the wall.
bool WalksIntoANook(Cylinder body, const Vec2& way, BoxGrid& boxes, const Vec2& start) {
    const Vec2 stride = way * (body.Radius / 2);
    for (float gone = 0; gone < NookReach;) {
        Cylinder moved = body;
        moved.Center += stride;
        if (!PushOut(moved, boxes, start)) return true;
        const float progress = glm::dot(moved.Center - body.Center, way);
        if (progress < glm::length(stride) * MostSlowedByACorner) {
            return SlidesIntoANook(moved, stride, boxes, start) ||
                   (!IsHeldByACorner(moved, boxes, start) && !WayPastAnEnd(moved, boxes, start, stride, false));
        }
        gone += progress;
        body = moved;
    }
    return false;
}

float CostOfAWayOut(const Vec2& from, const Vec2& to, const Vec2& towardViewer) {
    return glm::distance(from, to) + BehindCost * std::max(0.f, -glm::dot(to - from, towardViewer));
}

// Whether the body standing at `place` is drawn clear of the boxes: not over one within its height behind it, as the
// viewer looks down, nor hidden by one whose top reaches over it from in front.
bool IsSeenClearOf(const Cylinder& body, const Vec2& place, std::span<const BoxGrid::Entry* const> boxes,
                   const Vec2& towardViewer, float floorPerHeight) {
    const float feet = body.Bottom - CharacterController::StepHeight;
    const float behind = std::max(body.Top - feet, DrawnHeight) * floorPerHeight;
    for (const BoxGrid::Entry* box : boxes) {
        const float before = std::max(0.f, box->Shape.Top - feet) * floorPerHeight;
        const int steps = 1 + static_cast<int>((behind + before) / SearchStep);
        for (int i = 0; i <= steps; ++i) {
            const Vec2 point = place + towardViewer * glm::mix(before, -behind, static_cast<float>(i) / steps);
            if (box->Shape.DistanceTo(point) < body.Radius * DrawnWidth) return false;
        }
    }
    return true;
}

// The place nearest `body`, its distance away from the viewer counted more, where a body `room` wider would stand
// clear, and as seen if asked, reached by a straight line from the body that enters no solid other than one that
// encloses its centre.
std::optional<Vec2> NearestClear(const Cylinder& body, BoxGrid& boxes, const Vec2& towardViewer, float room,
                                 const std::function<bool(const Vec2&)>& isSeen = {}) {
    const Vec2 here = body.Center;
    std::optional<Vec2> best;
    const auto isFree = [&](const Vec2& place) {
        Cylinder moved = body;
        moved.Center = place;
        moved.Radius += room;
        return IsClear(moved, boxes) && IsWayOpen(body, place, boxes) && (!isSeen || isSeen(place));
    };
    const auto cost = [&](const Vec2& place) { return CostOfAWayOut(here, place, towardViewer); };
    // The places straight out come first, and a place on the rings, found only to within the precision, must do
    // better than that to replace one.
    const auto consider = [&](const Vec2& place) {
        if ((!best || cost(place) < cost(*best) - SearchPrecision) && isFree(place)) best = place;
    };
    // Straight out of each side of what it stands in: exact, and enough unless that leads into something else. Each
    // place considered asks the grid again, which replaces what it found, so the boxes around are kept apart.
    const std::span<BoxGrid::Entry* const> near = boxes.Near(body);
    const std::vector<const BoxGrid::Entry*> around(near.begin(), near.end());
    for (const BoxGrid::Entry* box : around) {
        if (!IsSolidFor(*box, body) || box->Shape.DistanceTo(here) >= body.Radius) continue;
        const Footprint& shape = box->Shape;
        const Vec2 local(glm::dot(here - shape.Center, shape.Across), glm::dot(here - shape.Center, shape.Along()));
        const Vec2 reach = shape.HalfSize + body.Radius + room;
        for (const float side : {-1.f, 1.f}) {
            consider(shape.Center + shape.Across * (side * reach.x) + shape.Along() * local.y);
            consider(shape.Center + shape.Across * local.x + shape.Along() * (side * reach.y));
        }
    }
    // Otherwise the nearest ring of places on which any is clear, each drawn in as close as it stays clear.
    for (int ring = 1; ring <= SearchRings; ++ring) {
        const float reach = SearchStep * static_cast<float>(ring);
        if (best && cost(*best) <= reach - SearchStep) break;
        const int directions =
            std::max(FewestDirections, static_cast<int>(std::ceil(glm::two_pi<float>() * static_cast<float>(ring))));
        for (int i = 0; i < directions; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(directions);
            const Vec2 way(std::cos(angle), std::sin(angle));
            if (!isFree(here + way * reach)) continue;
            float inside = reach - SearchStep, outside = reach;
            while (outside - inside > SearchPrecision) {
                const float middle = (inside + outside) / 2;
                (isFree(here + way * middle) ? outside : inside) = middle;
            }
            consider(here + way * outside);
        }
    }
    return best;
}

}  // namespace

void CharacterController::Move(const Vec3& motion) {
    Slide(motion, true);
}

void CharacterController::Slide(const Vec3& motion, bool isWalked) {
    const Cylinder body = SolidShape();
    const Vec2 to = Slid(body, motion, isWalked, m_Walk);
    Node().SetPosition(Node().Position() + Vec3(to.x - body.Center.x, 0, to.y - body.Center.y));
}

Vec3 CharacterController::WalkToward(const Vec3& place, float most, float stride) {
    Cylinder body = SolidShape();
    const Vec2 start = body.Center;
    const Vec2 goal = OnFloor(place) + (start - OnFloor(Node().Position()));
    Walk walk = m_Walk;
    for (float gone = 0; gone < most;) {
        const Vec2 left = goal - body.Center;
        const float length = std::min({stride, most - gone, glm::length(left)});
        if (length < Slack) break;
        const Vec2 to = Slid(body, Vec3(left.x, 0, left.y) * (length / glm::length(left)), true, walk);
        if (glm::distance(to, body.Center) < Slack) break;
        gone += length;
        body.Center = to;
    }
    return Node().Position() + Vec3(body.Center.x - start.x, 0, body.Center.y - start.y);
}

Vec2 CharacterController::Slid(Cylinder body, const Vec3& motion, bool isWalked, Walk& walk) const {
    Physics& physics = SystemOf<Physics>();
    BoxGrid& boxes = physics.m_Boxes;
    boxes.Refresh(physics);
    const Vec2 start = body.Center;

    // A stride shorter than the radius can not carry the centre into a wall, however thin.
    const Vec2 way = OnFloor(motion);
    const int strides = 1 + static_cast<int>(glm::length(way) / std::max(Radius / 2, ShortestStride));
    const Vec2 stride = way / static_cast<float>(strides);
    const float length = glm::length(stride);
    const auto step = [&](const Vec2& by, Cylinder& moved) {
        moved = body;
        moved.Center += by;
        return PushOut(moved, boxes, start);
    };
    // How far a stride took the body along the walk.
    const auto progress = [&](const Cylinder& moved) {
        return length == 0 ? 0 : glm::dot(moved.Center - body.Center, stride) / length;
    };
    bool wasFree = PushOut(body, boxes, start);
    // What held him on his last stride, if he walks on from there much as he did when it began to.
    const Vec2 ahead = length > 0 ? stride / length : Vec2(0);
    const bool walksOn = isWalked && length > 0 && glm::distance(start, walk.WalkedTo) < Slack &&
                         glm::dot(ahead, walk.HeldWay) > std::cos(MostTurnWhileHeld);
    Vec2 went = walksOn ? walk.Went : Vec2(0);
    Vec2 heldWay = walksOn ? walk.HeldWay : ahead;
    bool wasLed = walksOn && walk.WasLed;
    for (int i = 0; i < strides; ++i) {
        Cylinder moved;
        bool isFree = step(stride, moved);
        float best = wasFree && !isFree ? 0 : progress(moved);
        // A side met nearly head on leads the body to an end, and so does a corner, which belongs to a side, before it
        // is rounded: rounding it on the side that the walk leans to could lead the other way, and each would undo the
        // other.
        bool isLed = false;
        const bool isSlowed = best < length * MostSlowedByACorner;
        if (isFree && isSlowed) {
            if (const std::optional<Vec2> along = WayPastAnEnd(moved, boxes, start, stride, true, went, wasLed)) {
                Cylinder aside;
                if (step(*along * (length * AlongEndShare), aside) &&
                    glm::dot(aside.Center - body.Center, *along) > length * AlongEndShare / 2) {
                    moved = aside;
                    isLed = true;
                }
            }
        }
        // Met nearly head on, a corner holds the body almost still, as what pushes it out runs nearly against the
        // walk: a stride turned aside, and shortened the more it turns, rounds it. A side of a solid, a wall or a
        // nook, is slid along or stops the walk as ever.
        if (!isLed && best < length * MostSlowedByACorner && (!isFree || IsHeldByACorner(moved, boxes, start))) {
            // Round it on the side that it pushes toward; a walk that is quite head on may take either.
            const Vec2 slid = moved.Center - body.Center;
            const float toward = isFree ? stride.x * slid.y - stride.y * slid.x : 0;
            for (const float turn : CornerTurns) {
                for (const float side : {-1.f, 1.f}) {
                    if (side * toward < 0) continue;
                    const float angle = side * turn;
                    const Vec2 turned = Vec2(stride.x * std::cos(angle) - stride.y * std::sin(angle),
                                             stride.x * std::sin(angle) + stride.y * std::cos(angle)) *
                                        std::cos(turn);
                    Cylinder aside;
                    if (!step(turned, aside) || progress(aside) <= best + Slack) continue;
                    best = progress(aside);
                    moved = aside;
                    isFree = true;
                }
            }
        }
        // He goes along what holds him where he is led, and where he slides: turned aside by what slowed him, by what
        // he was led to before, or on the way that he already slid. A stride that only grazes a side as it nears it
        // counts for nothing, since it leads him nowhere yet.
        const Vec2 gone = moved.Center - body.Center;
        if (isFree && glm::length(gone) > Slack &&
            (isLed || (glm::distance(gone, stride) > Slack && (isSlowed || wasLed || glm::dot(gone, went) > 0)))) {
            if (went == Vec2(0)) heldWay = ahead;
            went = glm::normalize(gone);
        } else {
            went = Vec2(0);
        }
        wasLed = isLed;
        // Whoever was put down in a tight spot may still wriggle out of it.
        if (wasFree && !isFree) break;
        if (!isLed && best < length * MostSlowedByACorner && SlidesIntoANook(moved, stride, boxes, start)) break;
        body = moved;
        wasFree = isFree;
    }
    if (isWalked) {
        walk.Went = went;
        walk.HeldWay = heldWay;
        walk.WasLed = wasLed;
    }
    if (isWalked || glm::distance(start, walk.WalkedTo) < Slack) walk.WalkedTo = body.Center;
    return body.Center;
}

Vec3 CharacterController::ClearPlace(const SceneObject* built) {
    Physics& physics = SystemOf<Physics>();
    BoxGrid& boxes = physics.m_Boxes;
    boxes.Refresh(physics);
    const Cylinder body = SolidShape();
    const Vec2 toward = physics.TowardViewer;
    const float perHeight = physics.FloorPerHeight;
    // What was built around him is what he would seem to stand in, and what he would seem to stand in front of.
    const auto isUnderBuilt = [&](const BoxCollider& box) {
        for (Ref<SceneObject> node = &box.Node(); built && node; node = node->Parent()) {
            if (node.Get() == built) return true;
        }
        return false;
    };
    Cylinder seen = body;
    seen.Radius += std::max(body.Top - body.Bottom + StepHeight, DrawnHeight) * perHeight;
    std::vector<const BoxGrid::Entry*> around;
    for (const BoxGrid::Entry* box : boxes.Near(seen)) {
        if (!IsSolidFor(*box, body)) continue;
        if (box->Shape.DistanceTo(body.Center) < body.Radius || isUnderBuilt(*box->Box)) around.push_back(box);
    }
    // Nor is he put on a pad that he did not stand on, where standing pays: of what was built, also one that is not
    // switched on yet, as its level pad is once its turn comes.
    const float touchRadius = WorldShape().Radius;
    std::vector<std::pair<const BoxCollider*, Footprint>> pads;
    const auto addPad = [&](const BoxCollider& box, const Footprint& shape) {
        if (box.IsTrigger && box.TouchedByFeet && physics.TouchDistance(box, shape, body.Center) >= touchRadius)
            pads.emplace_back(&box, shape);
    };
    Cylinder reach = seen;
    reach.Radius += WorthBeingSeenClear + touchRadius;
    for (const BoxGrid::Entry* box : boxes.Near(reach)) addPad(*box->Box, box->Shape);
    if (built) {
        for (const Ref<BoxCollider>& box : built->GetComponentsInChildren<BoxCollider>(Search::All)) {
            if (!box->IsActiveAndEnabled()) addPad(*box, box->WorldFootprint());
        }
    }
    const auto isOffPads = [&](const Vec2& place) {
        return std::ranges::none_of(
            pads, [&](const auto& pad) { return physics.TouchDistance(*pad.first, pad.second, place) < touchRadius; });
    };
    const auto isSeenClear = [&](const Vec2& place) {
        return IsSeenClearOf(body, place, around, toward, perHeight) && isOffPads(place);
    };
    const bool isClear = IsClear(body, boxes);
    if (isClear && (perHeight == 0 || IsSeenClearOf(body, body.Center, around, toward, perHeight)))
        return Node().Position();
    const auto cost = [&](const Vec2& place) { return CostOfAWayOut(body.Center, place, toward); };
    std::optional<Vec2> best = isClear ? body.Center : NearestClear(body, boxes, toward, 0);
    if (!best) return Node().Position();
    // Room round the body is not worth a longer way than the room itself, there and back.
    if (const std::optional<Vec2> roomy = isClear ? std::nullopt : NearestClear(body, boxes, toward, RoomAround);
        roomy && cost(*roomy) <= cost(*best) + 2 * RoomAround + SearchPrecision)
        best = roomy;
    if (perHeight > 0 && !IsSeenClearOf(body, *best, around, toward, perHeight)) {
        if (const std::optional<Vec2> seenClear = NearestClear(body, boxes, toward, RoomAround, isSeenClear);
            seenClear && cost(*seenClear) <= cost(*best) + WorthBeingSeenClear)
            best = seenClear;
    }
    return Node().Position() + Vec3(best->x - body.Center.x, 0, best->y - body.Center.y);
}

float CharacterController::ReachAlong(const Vec3& way, float radius, float height) {
    return ReachAlongFrom(Node().Position(), way, radius, height);
}

float CharacterController::ReachAlongFrom(const Vec3& place, const Vec3& way, float radius, float height) {
    Physics& physics = SystemOf<Physics>();
    BoxGrid& boxes = physics.m_Boxes;
    boxes.Refresh(physics);
    const Vec2 from = WorldShape().Center + OnFloor(place - Node().Position()), along = OnFloor(way);
    const float length = glm::length(along);
    const auto isClearAt = [&](float part) { return IsClear({from + along * part, radius, height, height}, boxes); };
    const int steps = 1 + static_cast<int>(length / ReachStep);
    for (int i = 0; i <= steps; ++i) {
        const float part = static_cast<float>(i) / static_cast<float>(steps);
        if (isClearAt(part)) continue;
        if (i == 0) return 0;
        float clear = static_cast<float>(i - 1) / static_cast<float>(steps), blocked = part;
        for (int refinement = 0; refinement < ReachRefinements; ++refinement) {
            const float middle = (clear + blocked) / 2;
            (isClearAt(middle) ? clear : blocked) = middle;
        }
        return clear;
    }
    return 1;
}

void CharacterController::MakeRoomFor(const Vec3& way, float radius, float height, float most) {
    BoxGrid& boxes = SystemOf<Physics>().m_Boxes;
    const Vec2 along = OnFloor(way);
    // Met nearly head on, near the end of a side or along a short one, the side leads what he holds along to the end,
    // as it leads his body: held back square to it, he would stand before the end of a wall or a post for good. What
    // lies beyond is for his body to meet: the counter under an oven's dome stops him before his stack could reach the
    // wall behind it.
    // Yet where his body, standing there, would find that end leads into a nook that his stack passes over, as
    // between the bin and a low worktable that runs on from beside it, the stack is led the other way, the way his body
    // would go: led on into the nook, he was held there while the goal lay round the other end.
    if (const float reach = ReachAlong(way, radius, height); reach < 1 && most > 0) {
        const Vec2 from = WorldShape().Center;
        const Cylinder touching{from + along * reach, radius, height, height};
        std::optional<Vec2> side = WayPastAnEnd(touching, boxes, from, along, false);
        if (side) {
            const Cylinder standing{touching.Center, radius, WorldShape().Bottom, height};
            const std::optional<Vec2> bodys = WayPastAnEnd(standing, boxes, from, along, true);
            if (bodys && glm::dot(*bodys, *side) < 0) side = bodys;
        }
        if (side) Slide(Vec3(side->x, 0, side->y) * (most * AlongEndShare), false);
    }
    // Into a corner it meets two faces, each of which it leaves in turn.
    for (int face = 0; face < MostFacesMade; ++face) {
        const float reach = ReachAlong(way, radius, height);
        if (reach == 1) return;
        // Where it stops, it all but touches the face that it met.
        const Cylinder held{WorldShape().Center + along * reach, radius + ReachStep, height, height};
        std::optional<Vec2> out;
        float nearest = std::numeric_limits<float>::max();
        for (const BoxGrid::Entry* box : boxes.Near(held)) {
            if (!IsSolidFor(*box, held)) continue;
            const Vec2 off = held.Center - box->Shape.NearestPoint(held.Center);
            if (const float distance = glm::length(off); distance > Slack && distance < nearest) {
                nearest = distance;
                out = off / distance;
            }
        }
        const float into = out ? -glm::dot(along * (1 - reach), *out) : 0;
        if (into <= Slack) return;
        const Vec3 before = Node().Position();
        Slide(Vec3(out->x, 0, out->y) * std::min(into, most), false);
        const Vec2 stepped = OnFloor(Node().Position() - before);
        if (stepped == Vec2(0)) return;
        // A step back that something beside him turns aside, such as a chair pushed back by a wall that he walks
        // along, would slide him back along his way and hold him there: he stays, and his hands draw in instead.
        if (glm::dot(stepped, *out) < glm::length(stepped) * std::cos(MostTurnedStepBack)) {
            Node().SetPosition(before);
            return;
        }
    }
}

void CharacterController::SimpleMove(const Vec3& velocity) {
    Move(velocity * Time::Delta());
}

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields.Optional("SkinWidth", SkinWidth);
}

Cylinder CharacterController::SolidShape() const {
    Cylinder body = WorldShape();
    body.Bottom += StepHeight;
    body.Radius = std::max(0.f, body.Radius - SkinWidth);
    return body;
}

}  // namespace engine
