/*
 * Destroys the whole object of any collider that enters the trigger.
 */
#include "minigames/analyse_dna/LiquidLimit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void LiquidLimit::OnTriggerEnter2D(platform::Collider2D& other) { platform::Object::Destroy(other.gameObject()); }
