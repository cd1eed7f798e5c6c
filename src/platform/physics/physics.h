// 2D physics on Box2D: bodies, colliders, contact notifications and queries.
//
// One simulation per scene, reset when a scene loads (gravity returns to
// (0, -9.81)). It advances in fixed steps of 0.02 s, right after the fixed
// updates of each step. Units: 1 world unit = 1 metre, angles in degrees.
//
// Placement: a collider sits where its object's world matrix puts it (x, y;
// z is ignored) and is scaled by the object's lossy scale (x, y; a z of 0 is
// fine). Objects on a canvas work the same way: physics reads their world
// position as it stands, so a canvas collider meets another collider only
// when both transforms are in the same space (games keep both sides there).
//
// Transform and body stay in step both ways: before each step a body whose
// object was moved by its transform is moved there (every body type; a
// dynamic body keeps its velocity), and after the step bodies that moved
// write their pose back to their object. A collider on an object without
// an enabled Rigidbody2D is a static body that follows its transform; it
// does not join a body on a parent object.
//
// Contacts: enter and exit calls (onTriggerEnter/Exit when either collider is
// a trigger, onCollisionEnter/Exit otherwise) reach every enabled component
// of both objects, naming the other object, for every pair of body types.
// They are collected during the step and delivered after it; a call never
// reaches an object that is hidden or destroyed, and an object that leaves
// (hidden, destroyed, collider disabled) gives its live partners their exit.
#pragma once
#include "platform/engine/types.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shapes.h"

namespace ostrel {
class GameObject;
}

namespace ostrel::physics {

void setGravity(Vec2 g);  // metres per second squared
Vec2 gravity();

struct RaycastHit {
    Collider2D* collider = nullptr;
    GameObject* object = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // metres from the origin
    explicit operator bool() const { return collider != nullptr; }
};

// The first collider along the ray (direction need not be unit length).
RaycastHit raycast(Vec2 origin, Vec2 direction, float maxDistance, bool hitTriggers = true);

// A collider with an area that contains the point (edges have none), or null.
Collider2D* overlapPoint(Vec2 point);

// Drops the whole simulation (bodies are rebuilt from their components on
// the next step), pending notifications and gravity. Scene loads do this;
// tests call it for a clean world.
void reset();

}  // namespace ostrel::physics
