/*
 * Checks the life of pooled objects: joining a pool, waiting in it, being handed out
 * longest-waiting first, and leaving it by removal or destruction. A test loads a scene from JSON,
 * finds pools by name in the static registry behind Pool::GetPool, and then acts through the pool
 * or through the helper on the object, whose states have to agree. ExpectCounts compares the
 * waiting and the associated objects, while the shared log shows the order of resets, activity
 * changes and announcements. TakeHeard empties that log, so a call whose result is unused clears
 * it for the next expectation.
 */
#include "framework/core/Pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/PoolObjectHalper.h"
#include "platform/core/Errors.h"
#include "platform/scene/Destroy.h"
#include "platform/scene/SceneManager.h"
#include "tests/framework/core/PoolWorld.h"

using Platform::SceneManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace PoolTests {
namespace {

// Authored roots are found by their place in the text given to Load, counted from 0.
SceneObject& Root(size_t index) {
    return SceneManager::ActiveScene().RootAt(index);
}

void ExpectGeneralError(const std::function<void()>& act, const std::string& message) {
    try {
        act();
        ADD_FAILURE() << "no error";
    } catch (const Platform::Error& e) {
        // The catch clause also accepts classes derived from Platform::Error, so the exact type is
        // compared here.
        EXPECT_TRUE(std::type_index(typeid(e)) == typeid(Platform::Error)) << typeid(e).name();
        EXPECT_EQ(e.what(), message);
    }
}

TEST_F(PoolWorld, GrowsByCloningItsTemplateUpToItsCap) {
    Load(UnitPool(3));
    Pool& pool = Pool::GetPool("Units");
    EXPECT_EQ(&pool, Root(0).GetComponent<Pool>());
    std::vector<PoolObjectHalper*> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(pool.TakeObject());
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_EQ(taken.back()->Pool(), &pool);
        EXPECT_FALSE(taken.back()->IsInPool());
        EXPECT_TRUE(taken.back()->GetSceneObject().ActiveInHierarchy());
        EXPECT_EQ(taken.back()->GetSceneObject().ParentObject(), &pool.GetSceneObject());
    }
    EXPECT_NE(taken[0], taken[1]);
    EXPECT_NE(taken[1], taken[2]);
    // Fresh clones come as the template made them: no reset, no take announcement.
    EXPECT_THAT(TakeHeard(), ElementsAre("Unit enabled", "Unit enabled", "Unit enabled"));
    ExpectCounts(pool, 0, 3);

    // Three clones fill the cap of 3 and none of them waits, so the pool can neither hand one out
    // nor grow.
    EXPECT_EQ(pool.TakeObject(), nullptr);
    // Starts non-null, so that the failed call is seen to clear it. The probe below does the same
    // for the typed form.
    PoolObjectHalper* obj = taken[0];
    EXPECT_FALSE(pool.TryTakeObject(obj));
    EXPECT_EQ(obj, nullptr);
    Probe* probe = taken[0]->GetComponent<Probe>();
    EXPECT_FALSE(pool.TryTakeObject(probe));
    EXPECT_EQ(probe, nullptr);
    EXPECT_EQ(pool.GetObject(), nullptr);
    ExpectCounts(pool, 0, 3);
}

TEST_F(PoolWorld, ACloneThatWouldNotJoinByItselfStillBelongsToThePoolThatMadeIt) {
    // This template names another pool and claims to be waiting already. The pool that clones it
    // has to override both, or the clone would be lost to its maker.
    WriteTemplate("Stray", R"({"poolName": "Elsewhere", "isInPool": true})");
    Load(UnitPool(1, "Stray"));
    Pool& pool = Pool::GetPool("Units");
    PoolObjectHalper* clone = pool.TakeObject();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Pool(), &pool);
    ExpectCounts(pool, 0, 1);
    ExpectCounts(Pool::GetPool("Elsewhere"), 0, 0);
    // Authored objects with isInPool set enter their pool in the first frame, so this frame shows
    // that a clone already handed out is not put away by it.
    Frame();
    EXPECT_TRUE(clone->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(clone->IsInPool());
    EXPECT_EQ(pool.TakeObject(), nullptr);
}

TEST_F(PoolWorld, HandsOutTheLongestWaitingObjectAfterResettingIt) {
    Load(UnitPool(2));
    Pool& pool = Pool::GetPool("Units");
    PoolObjectHalper& a = TakeNamed(pool, "A");
    PoolObjectHalper& b = TakeNamed(pool, "B");
    a.GetComponent<Probe>()->damageTaken = 5;
    TakeHeard();

    a.PutInPool();
    // The put is announced after the object is switched off. No reset is heard yet, because that
    // waits for the next take.
    EXPECT_THAT(TakeHeard(), ElementsAre("A disabled", "A put"));
    EXPECT_TRUE(a.IsInPool());
    EXPECT_FALSE(a.GetSceneObject().ActiveSelf());
    ExpectCounts(pool, 1, 2);
    // Putting through the pool works like putting through the helper, and B now waits behind A.
    pool.PutObject(b);
    ExpectCounts(pool, 2, 2);
    // GetObject shows the next object without taking it, so both still wait afterwards.
    EXPECT_EQ(pool.GetObject(), &a);
    ExpectCounts(pool, 2, 2);
    TakeHeard();

    EXPECT_EQ(pool.TakeObject<Probe>(), a.GetComponent<Probe>());
    // Only A's reset listener runs, and before A wakes up.
    EXPECT_THAT(TakeHeard(), ElementsAre("A reset", "A enabled", "A taken"));
    EXPECT_EQ(a.GetComponent<Probe>()->damageTaken, 0);
    EXPECT_FALSE(a.IsInPool());
    EXPECT_TRUE(a.GetSceneObject().ActiveSelf());
    ExpectCounts(pool, 1, 2);

    PoolObjectHalper* next = nullptr;
    EXPECT_TRUE(pool.TryTakeObject(next));
    EXPECT_EQ(next, &b);
    EXPECT_EQ(pool.TakeObject(), nullptr);
    TakeHeard();

    // Both units are out by now, and they go back in the order in which they joined the pool.
    pool.PutAllAssociatedObjects();
    EXPECT_THAT(TakeHeard(), ElementsAre("A disabled", "A put", "B disabled", "B put"));
    EXPECT_THAT(pool.GetObjectsInPool(),
                ElementsAre(Ref<PoolObjectHalper>(a), Ref<PoolObjectHalper>(b)));
    EXPECT_THAT(pool.GetAssociatedObjects(),
                ElementsAre(Ref<PoolObjectHalper>(a), Ref<PoolObjectHalper>(b)));
}

TEST_F(PoolWorld, PuttingTwiceOrTakingWhatIsOutOnlyWarns) {
    Load(UnitPool(2));
    Pool& pool = Pool::GetPool("Units");
    PoolObjectHalper& a = TakeNamed(pool, "A");
    TakeHeard();
    a.TakeFromPool();
    EXPECT_THAT(TakeWarnings(), ElementsAre("The object is not in the pool"));

    a.PutInPool();
    TakeHeard();
    // The repeated put is tried through the helper and then through the pool, and each must be
    // refused with the same warning.
    a.PutInPool();
    pool.PutObject(a);
    EXPECT_THAT(TakeWarnings(), ElementsAre("The object is already in the pool",
                                            "The object is already in the pool"));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    ExpectCounts(pool, 1, 1);

    // The object waits once, so it goes to one taker only.
    EXPECT_EQ(pool.TakeObject(), &a);
    // Only A is associated under a cap of 2, so there is room for one clone. Had A been queued
    // twice, it would come out again here.
    PoolObjectHalper* second = pool.TakeObject();
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, &a);
}

// Puts its object away when it is disabled and takes it out when it is enabled, as a unit's
// own hooks might.
class PutsItselfAway : public Platform::SceneComponent {
public:
    VORK_REFLECT_OBJECT(PutsItselfAway, ::Platform::SceneComponent)

protected:
    // Runs inside the PutInPool that disables the object, so a second put begins before the first
    // has ended.
    void OnDisable() override { GetComponent<PoolObjectHalper>()->PutInPool(); }
    // Re-enters a take in the same way. When the object is enabled while it is out, the call ends
    // in a warning.
    void OnEnable() override { GetComponent<PoolObjectHalper>()->TakeFromPool(); }
};

void PutsItselfAway::Describe(Platform::TypeBuilder<PutsItselfAway>& t) {
    t.Name("PoolTests.PutsItselfAway");
}

TEST_F(PoolWorld, APutOrTakeFromTheObjectsOwnHooksHappensOnce) {
    Load(UnitPool(2));
    Pool& pool = Pool::GetPool("Units");
    PoolObjectHalper& a = TakeNamed(pool, "A");
    // Enabled on the spot, while A is out.
    a.GetSceneObject().AddComponent<PutsItselfAway>();
    EXPECT_THAT(TakeWarnings(), ElementsAre("The object is not in the pool"));
    TakeHeard();

    // Disabling A makes its hook call PutInPool again. One announcement and a waiting count of 1
    // show that the two nested calls make a single put.
    a.PutInPool();
    EXPECT_THAT(TakeHeard(), ElementsAre("A disabled", "A put"));
    ExpectCounts(pool, 1, 1);
    EXPECT_EQ(pool.TakeObject(), &a);
    // The take from the enable hook resets A once more, then the take is announced once.
    EXPECT_THAT(TakeHeard(),
                ElementsAre("A reset", "A enabled", "A reset while active", "A taken"));
    ExpectCounts(pool, 0, 1);
    // Nothing of A is left waiting: the next taker gets a fresh clone.
    PoolObjectHalper* second = pool.TakeObject();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, &a);
}

TEST_F(PoolWorld, ObjectsAuthoredInThePoolEnterItBeforeTheFirstFrame) {
    Load(R"({"name": "Arrows", "components": [{"type": "VORKEngine.PoolSystem.Pool"}]},)" +
         Member("First", "Arrows", true) + "," + Member("Second", "Arrows", true));
    Pool& arrows = Pool::GetPool("Arrows");
    // Loading associates both objects, but isInPool takes effect only with the first frame, which
    // also switches them off.
    ExpectCounts(arrows, 0, 2);
    Frame();
    ExpectCounts(arrows, 2, 2);
    EXPECT_FALSE(Root(1).ActiveSelf());
    EXPECT_FALSE(Root(2).ActiveSelf());
    // They wait in the order of the scene text, so First is next.
    EXPECT_EQ(&arrows.GetObject()->GetSceneObject(), &Root(1));
}

TEST_F(PoolWorld, APoolNamedButNotAuthoredIsMadeOnDemandAndOnlyGivesBackWhatItGot) {
    Load(Member("Bolt", "Bolts", false));
    // Looked up before GetPool is called, since GetPool would make a missing pool itself and hide
    // whether the joining object had done so.
    ASSERT_EQ(Pool::GetPools().count("Bolts"), 1U);
    Pool& bolts = Pool::GetPool("Bolts");
    EXPECT_EQ(&Pool::GetPool("Bolts"), &bolts);
    EXPECT_EQ(bolts.Name(), "Bolts");
    ExpectCounts(bolts, 0, 1);
    // A pool made on demand has no template to clone, so it has nothing to give until an object is
    // put into it.
    EXPECT_EQ(bolts.TakeObject(), nullptr);

    PoolObjectHalper& bolt = *Root(0).GetComponent<PoolObjectHalper>();
    bolt.PutInPool();
    EXPECT_EQ(bolts.TakeObject(), &bolt);
}

TEST_F(PoolWorld, AnObjectBelongsToOnePoolAtATime) {
    Load(UnitPool(1) + "," + Member("Bolt", "Bolts", false));
    Pool& units = Pool::GetPool("Units");
    Pool& bolts = Pool::GetPool("Bolts");
    PoolObjectHalper& bolt = *Root(1).GetComponent<PoolObjectHalper>();

    // PutObject needs an object of this very pool, while AddPoolObjects needs one that belongs to
    // no pool, so even its own pool refuses the bolt.
    ExpectGeneralError([&] { units.PutObject(bolt); },
                       "this object is not associated with this pool");
    ExpectGeneralError([&] { bolts.AddPoolObjects(bolt); },
                       "this object is already associated with the pool");
    ExpectGeneralError([&] { units.AddPoolObjects(bolt); },
                       "this object is already associated with the pool");
    // A refused call must change nothing: the bolt still counts in Bolts alone and stays active.
    ExpectCounts(units, 0, 0);
    ExpectCounts(bolts, 0, 1);
    EXPECT_EQ(bolt.Pool(), &bolts);
    EXPECT_TRUE(bolt.GetSceneObject().ActiveSelf());

    // Let go while waiting, it is no longer handed out by its old pool.
    bolt.PutInPool();
    bolts.RemovePoolObjects(bolt);
    EXPECT_EQ(bolt.Pool(), nullptr);
    ExpectCounts(bolts, 0, 0);
    EXPECT_EQ(bolts.TakeObject(), nullptr);

    // Taken out first, the bolt joins Units as an object in use, giving 0 waiting and 1
    // associated.
    bolt.TakeFromPool();
    units.AddPoolObjects(bolt);
    ExpectCounts(units, 0, 1);
    // The bolt fills the cap of 1, so the pool makes no clone while the bolt is out.
    EXPECT_EQ(units.TakeObject(), nullptr);
    units.PutObject(bolt);
    EXPECT_EQ(units.TakeObject(), &bolt);
}

// A bolt of the "Bolts" pool that "Units" refused, both waiting, beside a waiting unit.
struct RefusedBolt {
    // These refer to objects of the current scene and must not be used after those are destroyed
    // or another scene is loaded.
    Pool& units;
    PoolObjectHalper& bolt;
    PoolObjectHalper& unit;
};

RefusedBolt PutARefusedBoltBesideAUnit() {
    Pool& units = Pool::GetPool("Units");
    PoolObjectHalper& bolt = *Root(0).GetComponent<PoolObjectHalper>();
    PoolObjectHalper& unit = *Root(1).GetComponent<PoolObjectHalper>();
    ExpectGeneralError([&] { units.AddPoolObjects(bolt); },
                       "this object is already associated with the pool");
    // Put away only after the refusal: had the refused call left a tie to Units, the bolt would
    // now be counted there too.
    bolt.PutInPool();
    unit.PutInPool();
    return {units, bolt, unit};
}

TEST_F(PoolWorld, AnObjectOfAnotherPoolNeverWaitsInThisOne) {
    Load(Member("Bolt", "Bolts", false) + "," + Member("Unit", "Units", false));
    {
        const RefusedBolt refused = PutARefusedBoltBesideAUnit();
        ExpectCounts(refused.units, 1, 1);
        // Gone, the bolt leaves no dead place ahead of the unit.
        Platform::Destroy(refused.bolt.GetSceneObject());
        EXPECT_EQ(refused.units.TakeObject(), &refused.unit);
    }

    // The first half destroyed the bolt, so the second needs a new scene. The block above ends the
    // old references before their objects are replaced.
    Load(Member("Bolt", "Bolts", false) + "," + Member("Unit", "Units", false));
    const RefusedBolt refused = PutARefusedBoltBesideAUnit();
    // A Ref can be asked whether its object still exists, which a plain reference can't.
    const Ref<PoolObjectHalper> bolt(refused.bolt);
    // The units pool takes along only what waits in it.
    Platform::Destroy(refused.units.GetSceneObject());
    ASSERT_TRUE(bolt);
    EXPECT_EQ(Pool::GetPool("Bolts").TakeObject(), bolt.Get());
}

TEST_F(PoolWorld, DestroyedObjectsLeaveThePoolAndAreNeverHandedOut) {
    Load(UnitPool(3));
    Pool& pool = Pool::GetPool("Units");
    PoolObjectHalper& a = TakeNamed(pool, "A");
    PoolObjectHalper& b = TakeNamed(pool, "B");
    PoolObjectHalper& c = TakeNamed(pool, "C");
    a.PutInPool();
    b.PutInPool();

    const Ref<PoolObjectHalper> destroyed(a);
    // A leaves both lists at once: the waiting count goes from 2 to 1 and the associated count
    // from 3 to 2.
    Platform::Destroy(a.GetSceneObject());
    ExpectCounts(pool, 1, 2);
    // A had waited longest, so an entry left behind for it would be met first here.
    EXPECT_EQ(pool.TakeObject(), &b);
    // The destroyed one's place is free again: the pool grows instead.
    PoolObjectHalper& d = TakeNamed(pool, "D");
    EXPECT_FALSE(destroyed);
    EXPECT_NE(&d, &b);
    EXPECT_NE(&d, &c);
    ExpectCounts(pool, 0, 3);

    // C is out when it is destroyed, so only the associated count falls, from 3 to 2.
    Platform::Destroy(c.GetSceneObject());
    ExpectCounts(pool, 0, 2);
}

TEST_F(PoolWorld, ASecondPoolOfTheSameNameStaysUnregistered) {
    // Both pools ask for the same key. The first one loaded gets it, and the second causes only a
    // warning.
    Load(UnitPool(1) + "," + UnitPool(5));
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre(HasSubstr("An item with the same key has already been added. Key: Units")));
    Pool& first = *Root(0).GetComponent<Pool>();
    Pool& second = *Root(1).GetComponent<Pool>();
    EXPECT_EQ(&Pool::GetPool("Units"), &first);
    // The second pool never held the key, so its end must not remove the entry of the first.
    Platform::Destroy(second.GetSceneObject());
    EXPECT_EQ(&Pool::GetPool("Units"), &first);

    // Renaming keeps the registration, and destroying the pool takes it away all the same.
    first.Name("Renamed");
    EXPECT_EQ(first.Name(), "Renamed");
    EXPECT_EQ(&Pool::GetPool("Units"), &first);
    // The pool is now called Renamed but its key is still Units, so a removal by the current name
    // would miss the entry.
    Platform::Destroy(first.GetSceneObject());
    EXPECT_EQ(Pool::GetPools().count("Units"), 0U);
}

TEST_F(PoolWorld, TheRegistryOutlivesSceneLoadsAndAPoolTakesItsWaitingObjectsAlong) {
    Load(UnitPool(3) + "," + Member("Waiting", "Units", false) + "," +
         Member("Busy", "Units", false));
    PoolObjectHalper& waiting = *Root(1).GetComponent<PoolObjectHalper>();
    PoolObjectHalper& busy = *Root(2).GetComponent<PoolObjectHalper>();
    waiting.PutInPool();
    const Ref<PoolObjectHalper> waitingRef(waiting);
    const Ref<PoolObjectHalper> busyRef(busy);
    // Both units are kept through the load, so their fate depends only on their pool, which is not
    // kept: the waiting one goes with it and the busy one stays.
    SceneManager::MarkToSurviveLoads(waiting.GetSceneObject());
    SceneManager::MarkToSurviveLoads(busy.GetSceneObject());
    // Made on demand and kept, this pool shows that a load drops the entries of destroyed pools
    // and not the whole registry.
    Pool& kept = Pool::GetPool("Kept");
    SceneManager::MarkToSurviveLoads(kept.GetSceneObject());

    Load(R"({"name": "Elsewhere"})");
    // Asked through GetPools, because GetPool would make a new Units pool and hide the loss.
    EXPECT_EQ(Pool::GetPools().count("Units"), 0U);
    EXPECT_EQ(&Pool::GetPool("Kept"), &kept);
    EXPECT_FALSE(waitingRef);
    ASSERT_TRUE(busyRef);
    EXPECT_EQ(busyRef->Pool(), nullptr);
    TakeHeard();
    // Without a pool the helper still switches its object off and announces the put.
    busyRef->PutInPool();
    EXPECT_THAT(TakeHeard(), ElementsAre("Busy disabled", "Busy put"));
    // GetPool makes a new pool here, and the busy unit does not join it although its authored pool
    // name matches.
    ExpectCounts(Pool::GetPool("Units"), 0, 0);
}

}  // namespace
}  // namespace PoolTests
