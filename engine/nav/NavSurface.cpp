#include "engine/nav/NavSurface.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshBuild.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

constexpr int kMaxPathPolygons = 256;
constexpr int kSearchNodes = 2048;
// Nothing hangs over flat ground, so an agent's height never matters; Detour wants one above 0.
constexpr float kAgentHeight = 1.0f;
// Queries look this far above and below the ground, which covers the whole slab the mesh lies in.
constexpr float kQueryHalfHeight = 2.0f;
// A walking agent steers round corners early, straightens its path and keeps off its neighbours.
// Obstacle avoidance stays off: it takes the mesh's edges, already agentRadius off every shore, for
// walls once more and slows agents to a crawl along them.
constexpr unsigned char kWalkingFlags =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;

using Point = std::array<float, 3>;

// World (x, y) is Detour's (x, 0, y), Detour's y pointing up out of the ground.
Point ToDetour(Vec3 world) { return {world.x, 0.0f, world.y}; }
Vec3 ToWorld(const float* point, float z) { return {point[0], point[2], z}; }

float FlatDistanceSqr(const float* a, const float* b) {
  const float dx = a[0] - b[0];
  const float dz = a[2] - b[2];
  return dx * dx + dz * dz;
}

dtCrowdAgentParams CrowdParams(const NavAgent& agent, float minimumReach) {
  dtCrowdAgentParams params{};
  params.radius = std::max(agent.radius, 0.0f);
  params.height = kAgentHeight;
  params.maxAcceleration = std::max(agent.acceleration, 0.0f);
  params.maxSpeed = std::max(agent.speed, 0.0f);
  const float reach = std::max(agent.radius, minimumReach);
  params.collisionQueryRange = reach * 12.0f;
  params.pathOptimizationRange = reach * 30.0f;
  params.separationWeight = 2.0f;
  params.obstacleAvoidanceType = 0;
  params.queryFilterType = 0;
  return params;
}

// The outlines of the active walkable and obstacle colliders; a shape that cannot be cut into
// triangles is named and left out.
NavMeshInput GatherShapes(const Scene& scene, const std::string& self) {
  NavMeshInput input;
  scene.Walk([&](SceneObject& object) {
    if (!object.IsActiveInScene()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      const auto* collider = dynamic_cast<const Collider2D*>(&object.ComponentAt(i));
      if (collider == nullptr || !collider->IsActiveAndEnabled()) continue;
      if (!collider->walkable && !collider->navObstacle) continue;
      std::vector<Vec2> outline = collider->WorldOutline();
      // An obstacle that is also marked walkable is still an obstacle: cutting out is the safe side.
      const bool obstacle = collider->navObstacle;
      if (TriangulateOutline(outline).empty()) {
        Log::Error(self + ": the " + (obstacle ? "obstacle" : "walkable") + " collider on '" + object.Path() +
                   "' has no area or crosses itself; it is left out of the mesh");
        continue;
      }
      (obstacle ? input.obstacles : input.ground).push_back(std::move(outline));
    }
  });
  return input;
}

}  // namespace

struct NavSurface::Detour {
  std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)> mesh{nullptr, &dtFreeNavMesh};
  std::unique_ptr<dtNavMeshQuery, decltype(&dtFreeNavMeshQuery)> query{nullptr, &dtFreeNavMeshQuery};
  std::unique_ptr<dtCrowd, decltype(&dtFreeCrowd)> crowd{nullptr, &dtFreeCrowd};
  dtQueryFilter filter;
  dtTileRef tile = 0;
  int capacity = 0;
  float bmin[3] = {};
  float bmax[3] = {};

  // One tile that covers the whole world, so that every rebuilt tile drops into the same place.
  bool Init(int agents, float maxAgentRadius) {
    dtNavMeshParams params{};
    params.orig[0] = -kNavWorldHalfSize;
    params.orig[2] = -kNavWorldHalfSize;
    params.tileWidth = 2.0f * kNavWorldHalfSize;
    params.tileHeight = 2.0f * kNavWorldHalfSize;
    params.maxTiles = 1;
    params.maxPolys = 1 << kNavPolygonBits;
    mesh.reset(dtAllocNavMesh());
    query.reset(dtAllocNavMeshQuery());
    crowd.reset(dtAllocCrowd());
    capacity = agents;
    return mesh && query && crowd && !dtStatusFailed(mesh->init(&params)) &&
           !dtStatusFailed(query->init(mesh.get(), kSearchNodes)) &&
           crowd->init(agents, maxAgentRadius, mesh.get());
  }

  // The polygon nearest to the point anywhere on the tile, however far off it the point lies.
  dtPolyRef Nearest(const float* point, float* nearest, bool* overPolygon) const {
    float halfExtents[3] = {0.0f, kQueryHalfHeight, 0.0f};
    for (const int axis : {0, 2})
      halfExtents[axis] =
          std::max(std::abs(point[axis] - bmin[axis]), std::abs(point[axis] - bmax[axis])) + 1.0f;
    dtPolyRef ref = 0;
    query->findNearestPoly(point, halfExtents, &filter, &ref, nearest, overPolygon);
    return ref;
  }
};

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Describe(TypeBuilder<NavSurface>& type) {
  type.Field("cellSize", &NavSurface::cellSize)
      .Field("agentRadius", &NavSurface::agentRadius)
      .Field("maxAgents", &NavSurface::maxAgents)
      .Operation("Rebuild", &NavSurface::Rebuild);
}

void NavSurface::OnFirstActivated() {
  // The stage outlives the surface in the scene's list; the handle turns it into a no-op then.
  GetScene().AddFixedStage([surface = Handle<NavSurface>(this)] {
    if (NavSurface* alive = surface.Get(); alive && alive->IsActiveAndEnabled()) alive->Step();
  });
  Rebuild();
}

void NavSurface::OnDestroyed() {
  for (NavAgent* agent : agents_) {
    agent->surface_ = nullptr;
    agent->crowdIndex_ = -1;
    agent->hasTarget_ = false;
    agent->velocity_ = {};
  }
  agents_.clear();
  detour_.reset();
  polygonCount_ = 0;
}

void NavSurface::Rebuild() {
  const std::string self = "NavSurface on '" + Object().Path() + "'";
  NavMeshInput input = GatherShapes(GetScene(), self);
  input.cellSize = cellSize;
  input.agentRadius = agentRadius;

  // Every polygon reference dies with the old tile, so the agents leave the crowd and come back.
  for (NavAgent* agent : agents_) Unplace(*agent);
  if (detour_ && detour_->tile) {
    detour_->mesh->removeTile(detour_->tile, nullptr, nullptr);
    detour_->tile = 0;
  }
  polygonCount_ = 0;

  NavMeshBuildResult built = BuildNavMesh(input);
  if (built.problem.empty() && !detour_) {
    if (maxAgents < 1) Log::Error(self + ": maxAgents must be 1 or more; the crowd holds 1");
    auto detour = std::make_unique<Detour>();
    if (detour->Init(std::max(maxAgents, 1), std::max(agentRadius, cellSize)))
      detour_ = std::move(detour);
    else
      built.problem = "Detour could not set up the mesh and crowd";
  }
  if (built.problem.empty()) {
    const int size = built.tile.Size();
    unsigned char* bytes = built.tile.Release();
    if (dtStatusFailed(detour_->mesh->addTile(bytes, size, DT_TILE_FREE_DATA, 0, &detour_->tile))) {
      built.tile = NavTileData(bytes, size);
      built.problem = "Detour refused the tile";
    }
  }
  if (!built.problem.empty()) {
    Log::Error(self + ": " + built.problem + "; the mesh is empty and agents stand still");
    for (NavAgent* agent : agents_) {
      agent->velocity_ = {};
      agent->pathEnd_ = agent->Object().WorldPosition();
    }
    return;
  }

  const dtMeshHeader& header = *detour_->mesh->getTileByRef(detour_->tile)->header;
  std::copy(header.bmin, header.bmin + 3, detour_->bmin);
  std::copy(header.bmax, header.bmax + 3, detour_->bmax);
  polygonCount_ = built.polygonCount;
  for (NavAgent* agent : agents_) Place(*agent);
}

bool NavSurface::IsOnMesh(Vec3 point) const {
  if (!detour_ || !detour_->tile) return false;
  const Point center = ToDetour(point);
  const float halfExtents[3] = {cellSize, kQueryHalfHeight, cellSize};
  dtPolyRef ref = 0;
  float nearest[3];
  bool overPolygon = false;
  detour_->query->findNearestPoly(center.data(), halfExtents, &detour_->filter, &ref, nearest, &overPolygon);
  return ref != 0 && overPolygon;
}

Vec3 NavSurface::NearestOnMesh(Vec3 point) const {
  if (!detour_ || !detour_->tile) return point;
  const Point center = ToDetour(point);
  float nearest[3];
  return detour_->Nearest(center.data(), nearest, nullptr) ? ToWorld(nearest, point.z) : point;
}

void NavSurface::Admit(NavAgent& agent) {
  agent.surface_ = this;
  agents_.push_back(&agent);
  if (detour_ && detour_->tile)
    Place(agent);
  else
    agent.pathEnd_ = agent.Object().WorldPosition();
}

void NavSurface::Release(NavAgent& agent) {
  Unplace(agent);
  std::erase(agents_, &agent);
  agent.surface_ = nullptr;
}

void NavSurface::Place(NavAgent& agent) {
  const Vec3 at = agent.Object().WorldPosition();
  Point snapped = ToDetour(at);
  detour_->Nearest(ToDetour(at).data(), snapped.data(), nullptr);
  const dtCrowdAgentParams params = CrowdParams(agent, cellSize);
  const int index = detour_->crowd->addAgent(snapped.data(), &params);
  if (index < 0) {
    Log::Error("NavAgent on '" + agent.Object().Path() + "': the NavSurface on '" + Object().Path() +
               "' already holds maxAgents (" + std::to_string(detour_->capacity) +
               ") agents; it stands still");
    agent.velocity_ = {};
    agent.pathEnd_ = at;
    return;
  }
  agent.crowdIndex_ = index;
  // A rebuild puts a walking agent back at the speed it had, so the walk goes on without a jolt.
  dtCrowdAgent& placed = *detour_->crowd->getEditableAgent(index);
  placed.vel[0] = agent.velocity_.x;
  placed.vel[2] = agent.velocity_.y;
  agent.Object().SetWorldPosition(ToWorld(snapped.data(), at.z));
  if (agent.hasTarget_)
    Steer(agent);
  else
    Hold(agent);
}

void NavSurface::Unplace(NavAgent& agent) {
  if (agent.crowdIndex_ >= 0 && detour_) detour_->crowd->removeAgent(agent.crowdIndex_);
  agent.crowdIndex_ = -1;
}

void NavSurface::Steer(NavAgent& agent) {
  const Vec3 at = agent.Object().WorldPosition();
  if (agent.crowdIndex_ < 0) {
    // Not on the mesh yet: the destination waits for the placing.
    agent.pathEnd_ = at;
    agent.velocity_ = {};
    return;
  }
  dtCrowd& crowd = *detour_->crowd;
  const dtCrowdAgent& walker = *crowd.getAgent(agent.crowdIndex_);
  const Point wanted = ToDetour(agent.destination_);
  float goal[3];
  const dtPolyRef goalRef = detour_->Nearest(wanted.data(), goal, nullptr);
  const dtPolyRef startRef = walker.corridor.getFirstPoly();
  dtPolyRef path[kMaxPathPolygons];
  int count = 0;
  if (goalRef && startRef)
    detour_->query->findPath(startRef, goalRef, walker.npos, goal, &detour_->filter, path, &count,
                             kMaxPathPolygons);
  if (count == 0) {
    agent.pathEnd_ = at;
    Hold(agent);
    return;
  }
  // A path that cannot reach the goal stops at the reachable polygon nearest to it.
  float end[3] = {goal[0], goal[1], goal[2]};
  if (path[count - 1] != goalRef) detour_->query->closestPointOnPoly(path[count - 1], goal, end, nullptr);
  agent.pathEnd_ = ToWorld(end, at.z);
  const float stop = std::max(agent.stoppingDistance, 0.0f);
  if (FlatDistanceSqr(walker.npos, end) <= stop * stop) {
    Hold(agent);
    return;
  }
  crowd.requestMoveTarget(agent.crowdIndex_, path[count - 1], end);
  agent.hasTarget_ = true;
}

void NavSurface::Hold(NavAgent& agent) {
  dtCrowd& crowd = *detour_->crowd;
  // The crowd never stops an agent by itself: a zero velocity request is its way of standing.
  const float still[3] = {};
  crowd.requestMoveVelocity(agent.crowdIndex_, still);
  dtCrowdAgent& walker = *crowd.getEditableAgent(agent.crowdIndex_);
  std::fill(std::begin(walker.vel), std::end(walker.vel), 0.0f);
  std::fill(std::begin(walker.dvel), std::end(walker.dvel), 0.0f);
  std::fill(std::begin(walker.nvel), std::end(walker.nvel), 0.0f);
  agent.restingAt_ = ToWorld(walker.npos, 0.0f);
  agent.hasTarget_ = false;
  agent.velocity_ = {};
}

void NavSurface::Step() {
  if (!detour_ || !detour_->tile) return;
  dtCrowd& crowd = *detour_->crowd;
  for (NavAgent* agent : agents_) {
    if (agent->crowdIndex_ < 0) continue;
    // Fields may change while the game runs (a faster walk); avoidance would nudge a standing agent.
    dtCrowdAgentParams wanted = CrowdParams(*agent, cellSize);
    wanted.updateFlags = agent->hasTarget_ ? kWalkingFlags : 0;
    const dtCrowdAgentParams& now = crowd.getAgent(agent->crowdIndex_)->params;
    if (now.maxSpeed != wanted.maxSpeed || now.maxAcceleration != wanted.maxAcceleration ||
        now.radius != wanted.radius || now.updateFlags != wanted.updateFlags)
      crowd.updateAgentParameters(agent->crowdIndex_, &wanted);
  }
  crowd.update(Scene::kFixedStep, nullptr);
  for (NavAgent* agent : agents_) {
    if (agent->crowdIndex_ < 0) continue;
    dtCrowdAgent& walker = *crowd.getEditableAgent(agent->crowdIndex_);
    if (agent->hasTarget_) {
      const Point end = ToDetour(agent->pathEnd_);
      const float stop = std::max(agent->stoppingDistance, 0.0f);
      const bool lost =
          walker.state == DT_CROWDAGENT_STATE_INVALID || walker.targetState == DT_CROWDAGENT_TARGET_FAILED;
      if (lost || FlatDistanceSqr(walker.npos, end.data()) <= stop * stop)
        Hold(*agent);
      else
        agent->velocity_ = {walker.vel[0], walker.vel[2], 0.0f};
    } else {
      // Neighbours walking into a standing agent push it; standing means staying put.
      walker.npos[0] = agent->restingAt_.x;
      walker.npos[2] = agent->restingAt_.y;
    }
    const Vec3 at = agent->Object().WorldPosition();
    agent->Object().SetWorldPosition(ToWorld(walker.npos, at.z));
  }
}

}  // namespace engine
