/*
 * Typed component look-ups on the engine and on scene objects are held against a slow walk that
 * tests each component with a dynamic_cast. The main test makes one random change per step and
 * then repeats the comparison for six kinds, so an answer kept from before the change would differ
 * from the walk. Two smaller tests cover objects made after a look-up came back empty, and a
 * number of kinds beyond what the look-up remembers. The comparisons run right after a change,
 * mostly with no frame in between, so look-ups have to be right at once.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace platform;
using testing_support::TestWorld;

namespace {

// A small family of kinds: looked up as the base, as each branch and as the leaf.
struct Base : Component {
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Base>(*this);
    }
};
struct Left : Base {
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Left>(*this);
    }
};
struct Right : Base {
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Right>(*this);
    }
};
struct Leaf final : Left {
    // Without its own override Leaf would inherit the one from Left, and a copy made through it
    // would be a Left that look-ups for Leaf miss.
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Leaf>(*this);
    }
};
// Stands outside the Base family, so look-ups for Base and its branches must pass over it.
struct Apart : Behaviour {};

// What a look-up must answer, worked out the plain way: every living object in order, each
// component tested with a dynamic_cast.
template <typename T> std::vector<T*> plainFindAll(const SceneObject& root, bool includeInactive) {
    std::vector<T*> out;
    root.visit(
        [&](SceneObject& o) {
            // A destroyed component can stay in this list until the frame ends, hence the isAlive
            // test before the cast.
            for (auto& c : o.components())
                if (c->isAlive())
                    if (auto* t = dynamic_cast<T*>(c.get()))
                        out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// Appends root by root in the order of roots(), and that order is part of the expected answer.
template <typename T> std::vector<T*> plainFindAll(const Engine& e, bool includeInactive) {
    std::vector<T*> out;
    for (auto* r : e.roots())
        for (auto* t : plainFindAll<T>(*r, includeInactive))
            out.push_back(t);
    return out;
}

// Compares vectors of pointers, so both the identity and the order of the results count. The
// single look-ups must give the front of the matching list, or null when it is empty.
template <typename T> void expectSameAsPlain(const Engine& e, const std::string& after) {
    for (bool inactive : {false, true}) {
        SCOPED_TRACE(after + (inactive ? ", inactive too" : ", active only"));
        EXPECT_EQ(e.findComponents<T>(inactive), plainFindAll<T>(e, inactive));
        for (auto* r : e.roots())
            r->visit([&](SceneObject& o) {
                auto plain = plainFindAll<T>(o, inactive);
                EXPECT_EQ(o.findAllInChildren<T>(inactive), plain);
                EXPECT_EQ(o.findInChildren<T>(inactive), plain.empty() ? nullptr : plain.front());
                // Neither of these two takes the activity flag, so they are checked against each
                // other and not against the walk.
                auto own = o.getComponents<T>();
                EXPECT_EQ(o.getComponent<T>(), own.empty() ? nullptr : own.front());
                // The hints are tested one way: they must say true when something is there,
                // inactive objects included, but a true with nothing there is accepted. What lies
                // below counts for both hints, the object's own components for subtreeMayHold
                // alone.
                if (inactive) {
                    bool below = false;
                    o.forEachChild([&](SceneObject& c) {
                        below = below || !plainFindAll<T>(c, true).empty();
                    });
                    // Walks skip what these say is not there.
                    if (below)
                        EXPECT_TRUE(o.childrenMayHold<T>()) << o.name();
                    if (below || !own.empty())
                        EXPECT_TRUE(o.subtreeMayHold<T>()) << o.name();
                }
                return true;
            });
    }
}

// The kinds overlap: a Leaf must turn up under Component, Base, Left and Leaf, but not under Right
// or Apart.
void expectAllSameAsPlain(const Engine& e, const std::string& after) {
    expectSameAsPlain<Component>(e, after);
    expectSameAsPlain<Base>(e, after);
    expectSameAsPlain<Left>(e, after);
    expectSameAsPlain<Right>(e, after);
    expectSameAsPlain<Leaf>(e, after);
    expectSameAsPlain<Apart>(e, after);
}

// Seeded changes of every kind a scene goes through, each followed by every look-up against
// the plain answer, so a remembered answer that outlives its change shows.
TEST(ComponentLookup, AnswersAsAPlainWalkThroughEveryKindOfChange) {
    TestWorld world;
    Engine& e = *world;
    // The fixed seed makes a failing step come back on the next run with the same standard
    // library.
    std::mt19937 rng(30);
    // Gives an index from 0 to n - 1. n must not be 0, because n - 1 would wrap round to the
    // largest size_t, so callers check for an empty list first.
    auto pick = [&](size_t n) {
        return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(rng));
    };
    // Collected afresh at each step, since the step before may have destroyed or added objects.
    auto living = [&] {
        std::vector<SceneObject*> out;
        for (auto* r : e.roots())
            r->visit([&](SceneObject& o) {
                out.push_back(&o);
                return true;
            });
        return out;
    };
    auto addSome = [&](SceneObject& o) {
        switch (pick(5)) {
        case 0:
            o.addComponent<Base>();
            break;
        case 1:
            o.addComponent<Left>();
            break;
        case 2:
            o.addComponent<Right>();
            break;
        case 3:
            o.addComponent<Leaf>();
            break;
        default:
            o.addComponent<Apart>();
            break;
        }
    };
    e.createObject("root");
    for (int step = 0; step < 400; ++step) {
        auto all = living();
        SceneObject* o = all.empty() ? nullptr : all[pick(all.size())];
        // Drawn from the same list, so it can be o itself or an object below o. The look-ups must
        // agree with the walk whatever setParent makes of that.
        SceneObject* other = o ? all[pick(all.size())] : nullptr;
        std::string what;
        // With no object left, case 0 runs with a null parent and the scene starts again.
        // Otherwise there are nine equal draws, two of which add a component.
        switch (o ? pick(9) : 0) {
        case 0:
            what = "a new object";
            e.createObject("o" + std::to_string(step), o);
            break;
        case 1:
            what = "a new object holding one";
            addSome(e.createObject("o" + std::to_string(step), o));
            break;
        case 2:
        case 3:
            what = "a component added";
            addSome(*o);
            break;
        case 4:
            what = "a component destroyed";
            if (!o->components().empty())
                e.destroy(o->components()[pick(o->components().size())].get());
            break;
        case 5: {
            const bool toRoot = pick(4) == 0;
            what = toRoot ? "an object made a root" : "an object moved";
            o->setParent(toRoot ? nullptr : other);
            break;
        }
        case 6:
            what = "an object shown or hidden";
            o->setActive(!o->activeFlag());
            break;
        case 7:
            // Two draws in three reorder and one destroys, so an object is destroyed in about one
            // step of 27 and the scene tends to grow.
            if (pick(3)) {
                what = "an object put first";
                o->setSiblingIndex(0);
            } else {
                what = "an object destroyed";
                e.destroy(o);
            }
            break;
        default:
            what = "an object cloned beside itself";
            // Clones are made only below 150 living objects, because each step walks the tree
            // again from every object and the cost climbs quickly with size.
            if (all.size() < 150)
                e.clone(*o, o->parent());
            break;
        }
        // True at steps 49, 99 and so on up to 399. In between, destroyed objects and components
        // pile up unswept, and the look-ups have to skip them.
        if (step % 50 == 49)
            world.step(); // the dead are swept away at the end of a frame
        expectAllSameAsPlain(e, "step " + std::to_string(step) + ": " + what);
        // Stops at the first wrong step, so the trace names the change that caused it and not the
        // ones after.
        if (::testing::Test::HasFailure())
            return;
    }
}

// A deep child made after a look-up found nothing, given a component later: the answers above
// it were remembered before it existed.
TEST(ComponentLookup, FindsWhatIsAddedBelowAnObjectMadeAfterTheLastLookUp) {
    TestWorld world;
    auto& root = world->createObject("root");
    EXPECT_EQ(root.findInChildren<Leaf>(), nullptr);
    auto& child = world->createObject("child", &root);
    EXPECT_EQ(root.findInChildren<Leaf>(), nullptr);
    auto& grandchild = world->createObject("grandchild", &child);
    auto& leaf = grandchild.addComponent<Leaf>();
    EXPECT_EQ(root.findInChildren<Leaf>(), &leaf);
    EXPECT_EQ(root.findInChildren<Base>(), &leaf);
    EXPECT_EQ(root.findInChildren<Right>(), nullptr);
    // No frame is stepped after this, so the look-ups must drop the leaf while it may still await
    // sweeping.
    world->destroy(&leaf);
    EXPECT_EQ(root.findInChildren<Base>(), nullptr);
    EXPECT_EQ(world->findComponent<Leaf>(), nullptr);
}

// More kinds than are remembered: those past the limit are still told apart.
template <int N> struct Numbered : Component {};

// The comma fold makes one child per number, in order, each holding its own kind. Child "n7", for
// instance, holds Numbered<7>, and the name later proves that the right component was found.
template <int... N> void addAndFindEach(Engine& e, std::integer_sequence<int, N...>) {
    auto& holder = e.createObject("holder");
    (e.createObject("n" + std::to_string(N), &holder).template addComponent<Numbered<N>>(), ...);
    // The size test comes first, so the single look-up is dereferenced only after one match was
    // counted.
    std::vector<bool> found = {
        (holder.findAllInChildren<Numbered<N>>().size() == 1 &&
         holder.findInChildren<Numbered<N>>()->object().name() == "n" + std::to_string(N))...};
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_TRUE(found[i]) << "kind " << i;
    // Asking for the shared base must give one component per child, with nothing merged or lost.
    EXPECT_EQ(holder.findAllInChildren<Component>().size(), sizeof...(N));
}

TEST(ComponentLookup, TellsApartMoreKindsThanItRemembers) {
    TestWorld world;
    addAndFindEach(*world, std::make_integer_sequence<int, 160>{});
}

} // namespace
