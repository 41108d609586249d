/*
 * Runs the siege from the player's side: it fields units from pools, gives them their first
 * orders, shows upgrade effects and plays the winning scene. Awake subscribes to the upgrade
 * sessions, the location manager and the unit trigger, and the rest happens in answer to their
 * events. A started location sets the castle, the spawn region and the attack order, which Field
 * then uses for each new unit. OnDestroy takes back the subscriptions made in Awake.
 */
#include "game/flow/GameManager.h"

#include <memory>

#include "framework/behaviour/OrderMachine.h"
#include "framework/core/PoolObjectHalper.h"
#include "framework/economy/CurrencySystem.h"
#include "framework/presentation/SpecialEffect.h"
#include "game/castle/Castle.h"
#include "game/ui/UIManager.h"
#include "platform/content/ContentFindings.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/reflection/Attributes.h"
#include "platform/scene/Transform.h"

namespace {

using VORKEngine::UpgradeSession;
using VORKEngine::OrderSystem::AttackTargetOrder;
using VORKEngine::OrderSystem::OrderMachine;
using VORKEngine::PoolSystem::Pool;

// Named once: every unit's effect is shown at it.
const std::string ORIGIN = "origin";

}  // namespace

void DescribeEnum(Platform::EnumBuilder<GameManager::Unit>& t) {
    t.Name("GameManager.Unit")
        .Value("Rammer", GameManager::Unit::Rammer)
        .Value("Archer", GameManager::Unit::Archer)
        .Value("Helicopter", GameManager::Unit::Helicopter);
}

void GameManager::Describe(Platform::TypeBuilder<GameManager>& t) {
    using Platform::NotEmpty;
    using Platform::Visibility;
    t.Name("GameManager")
        .Attribute(Platform::ContentCheck<&GameManager::CheckContent>())
        .Field<&GameManager::castle>("castle", Visibility::Private)
        .Field<&GameManager::spawn>("spawn", Visibility::Private)
        .Field<&GameManager::allUnitIDs>("allUnitIDs")
        .Field<&GameManager::allUnits>("allUnits", Visibility::Private)
        .Field<&GameManager::ram>("ram", Visibility::Public, NotEmpty())
        .Field<&GameManager::rammerPool>("rammerPool", Visibility::Public, NotEmpty())
        .Field<&GameManager::roguePool>("roguePool", Visibility::Public, NotEmpty())
        .Field<&GameManager::helicopterPool>("helicopterPool", Visibility::Public, NotEmpty())
        .Field<&GameManager::unitsQueue>("unitsQueue", Visibility::Public, NotEmpty())
        .Field<&GameManager::unitsCount>("unitsCount", Visibility::Private)
        .Field<&GameManager::countUpgrade>("countUpgrade", Visibility::Public, NotEmpty())
        .Field<&GameManager::speedUpgrade>("speedUpgrade", Visibility::Public, NotEmpty())
        .Field<&GameManager::strengthUpgrade>("strengthUpgrade", Visibility::Public, NotEmpty())
        .Field<&GameManager::currencyType>("currencyType", Visibility::Public, NotEmpty())
        .Field<&GameManager::king>("king", Visibility::Public, NotEmpty())
        .Field<&GameManager::speedEffectPoolName>("speedEffectPoolName")
        .Field<&GameManager::speedEffectPool>("speedEffectPool", Visibility::Private)
        .Field<&GameManager::strengthEffectPoolName>("strengthEffectPoolName")
        .Field<&GameManager::strengthEffectPool>("strengthEffectPool", Visibility::Private)
        .Field<&GameManager::startedMoney>("startedMoney");
}

void GameManager::CheckContent(Platform::ContentFindings& findings) const {
    // The effect pools are given by name, so each name is reported as a use together with the
    // field it stands in; Awake looks up the same names.
    findings.Uses(Pool::kNameKind, speedEffectPoolName, "/fields/speedEffectPoolName");
    findings.Uses(Pool::kNameKind, strengthEffectPoolName, "/fields/strengthEffectPoolName");
}

void GameManager::Awake() {
    // king and unitsQueue are not demanded here: IEWinScene passes over a missing king, and
    // TopUpArmy warns about an empty queue.
    if (!ram || !rammerPool || !roguePool || !helicopterPool || !countUpgrade || !speedUpgrade ||
        !strengthUpgrade || !currencyType) {
        throw Platform::InvalidOperationException(
            "GameManager needs its ram, unit pools, upgrades and currency");
    }
    // One order object is shared by all the rammers that Field sends out.
    takeRam_ = std::make_shared<TakeRamOrder>(ram);
    // Until a location starts there is no castle to attack.
    attackCastle_ = std::make_shared<AttackTargetOrder>(nullptr, true);
    // Follows before the location event is subscribed to, so it is already listening when a
    // location fields its units.
    allUnitsRoll_.Follow();

    speedEffectPool = Pool::GetPool(speedEffectPoolName);
    strengthEffectPool = Pool::GetPool(strengthEffectPoolName);

    countUpgradeSession = countUpgrade->GetSession();
    // Hears only later changes; the count the session already holds is fielded when a location
    // starts.
    countUpgradeSession->OnChanged.Add<&GameManager::OnCountChanged>(this);
    speedUpgradeSession = speedUpgrade->GetSession();
    speedUpgradeSession->OnChanged.Add<&GameManager::OnSpeedChanged>(this);
    strengthUpgradeSession = strengthUpgrade->GetSession();
    strengthUpgradeSession->OnChanged.Add<&GameManager::OnStrengthChanged>(this);

    currencySession = VORKEngine::CurrencySystem::Instance().GetCurrencySession(*currencyType);
    currencySession->AddValue(startedMoney, false);

    locations_ = LocationManager::Instance();
    locations_->OnLocationStarted.Add<&GameManager::OnLocationStarted>(this);
    UnitEnterTrigger::OnUnitEntry.Add<&GameManager::OnUnitEntry>(this);
}

// The sessions and the shared events outlive this component; none may call it once it is gone.
void GameManager::OnDestroy() {
    allUnitsRoll_.Stop();
    countUpgradeSession->OnChanged.Remove<&GameManager::OnCountChanged>(this);
    speedUpgradeSession->OnChanged.Remove<&GameManager::OnSpeedChanged>(this);
    strengthUpgradeSession->OnChanged.Remove<&GameManager::OnStrengthChanged>(this);
    // The manager is held by a reference that may be empty by now, unlike the sessions above.
    if (LocationManager* manager = locations_.Get()) {
        manager->OnLocationStarted.Remove<&GameManager::OnLocationStarted>(this);
    }
    UnitEnterTrigger::OnUnitEntry.Remove<&GameManager::OnUnitEntry>(this);
}

void GameManager::OnLocationStarted(Location& location) {
    ram->GetSceneObject().SetActive(true);
    ::Castle* locationCastle = location.Castle();
    // A location without a castle leaves this null; the ram then gets no order below, while units
    // fielded later still get an attack order without a target.
    castle = locationCastle != nullptr ? &locationCastle->GetSceneObject() : nullptr;
    spawn = location.Spawner();
    // A new order instead of a changed one, so orders handed out earlier keep the target they were
    // made with.
    attackCastle_ = std::make_shared<AttackTargetOrder>(castle, true);
    if (auto* orders = ram->GetComponent<OrderMachine>(); orders != nullptr && castle) {
        orders->SendOrderToQueue(attackCastle_);
    }
    // Comes last, because Field reads the spawn region and attack order set above. Only the
    // shortfall is fielded; with enough units already counted nobody is added.
    TopUpArmy(*countUpgradeSession);
}

void GameManager::OnCountChanged(UpgradeSession& session) {
    TopUpArmy(session);
}

void GameManager::TopUpArmy(const UpgradeSession& session) {
    const int32_t wanted = session.currentIntValue();
    // Returning here keeps the modulo below from dividing by zero, and leaves unitsCount as it
    // was, so the next call tries again. An empty queue does no harm when nobody is missing, as
    // the loop then does not run.
    if (unitsCount < wanted && unitsQueue.empty()) {
        Platform::Log::Warning("GameManager on '" + GetSceneObject().Name() +
                               "' fields nobody: its unitsQueue is empty");
        return;
    }
    const auto kinds = static_cast<int32_t>(unitsQueue.size());
    for (int32_t i = unitsCount; i < wanted; ++i) {
        // The queue repeats, continuing from the units already counted: with three kinds, 4 units
        // counted and 6 wanted, i is 4 and 5 and takes entries 1 and 2.
        Field(unitsQueue[static_cast<size_t>(i % kinds)]);
    }
    // Also when fewer are wanted than are out: nobody leaves the field.
    unitsCount = wanted;
}

void GameManager::Field(Unit kind) {
    // Whatever is neither Rammer nor Archer falls to the helicopter pool, so a new kind needs a
    // branch of its own here.
    Pool* pool = kind == Unit::Rammer   ? rammerPool.Get()
                 : kind == Unit::Archer ? roguePool.Get()
                                        : helicopterPool.Get();
    VORKEngine::PoolSystem::PoolObjectHalper* unit = pool != nullptr ? pool->TakeObject() : nullptr;
    // An unset pool and a pool that gives nothing end alike, with a warning and no unit.
    if (unit == nullptr) {
        Platform::Log::Warning("GameManager on '" + GetSceneObject().Name() +
                               "' could not take a unit from its pool");
        return;
    }
    // Placed before any order is sent, so the order starts from the spawn point; without a region
    // the unit stays where the pool left it.
    if (GameRegion2D* region = spawn.Get()) {
        unit->GetTransform().Position(region->GetRandomPoint());
    }
    auto* orders = unit->GetComponent<OrderMachine>();
    // A unit without an order machine stays on the field with nothing to do, and no warning is
    // logged.
    if (orders == nullptr) {
        return;
    }
    if (kind == Unit::Rammer) {
        orders->SendOrderToQueue(takeRam_);
    } else {
        orders->SendOrderToQueue(attackCastle_);
    }
}

void GameManager::OnSpeedChanged(UpgradeSession& /*session*/) {
    // The session's value is not read here; the change only sets off the effect.
    ShowUpgradeEffects(speedEffectPool.Get());
}

void GameManager::OnStrengthChanged(UpgradeSession& /*session*/) {
    ShowUpgradeEffects(strengthEffectPool.Get());
}

// Shows one effect from the pool on each unit in allUnits; an unset pool shows nothing.
void GameManager::ShowUpgradeEffects(Pool* pool) {
    if (pool == nullptr) {
        return;
    }
    // By index: an effect made for the first time wakes inside the walk.
    for (size_t i = 0; i < allUnits.size(); ++i) {
        Platform::SceneObject* unit = allUnits[i].Get();
        VORKEngine::SpecialEffect* effect = nullptr;
        // The unit is tested first, so no effect is taken from the pool for an empty entry. When
        // the pool has none to give, that unit goes without.
        if (unit != nullptr && pool->TryTakeObject(effect)) {
            effect->AttachedToPointShow(*unit, ORIGIN, 0.0F);
        }
    }
}

void GameManager::OnUnitEntry(UnitEnterTrigger& /*trigger*/) {
    // Several units may enter; while a routine is held, further entries are ignored, so the scene
    // does not start twice over.
    if (iEnumerator.IsNone()) {
        iEnumerator = StartRoutine(IEWinScene());
    }
}

Platform::Routine GameManager::IEWinScene() {
    // The castle is looked up at once, before the waits, so the effect belongs to the castle
    // current at the moment of entry. A missing castle or effect does not stop the scene.
    const ::Castle* entered = castle ? castle->GetComponent<::Castle>() : nullptr;
    if (entered != nullptr && entered->dooEfect) {
        entered->dooEfect->ShowPermanent();
    }
    co_await kingDelay_;
    // Fetched only after the wait, so a king gone in the meantime is passed over and victory still
    // follows.
    if (King* thrown = king.Get()) {
        thrown->Throw();
    }
    // Counted from the throw, so the victory screen starts kingDelay_ plus victoryDelay_ after the
    // entry.
    co_await victoryDelay_;
    UIManager::Instance().StartVICTORY();
}
