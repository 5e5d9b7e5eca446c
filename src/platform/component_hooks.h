// Lets engine services outside the World call the protected hooks of components.
#pragma once

#include "platform/component.h"

namespace platform {

class ComponentHooks {
 public:
  static void triggerEnter(Component& c, Collider& other) { c.onTriggerEnter(other); }
  static void triggerStay(Component& c, Collider& other) { c.onTriggerStay(other); }
  static void triggerExit(Component& c, Collider& other) { c.onTriggerExit(other); }
  static void contactEnter(Component& c, const Contact& contact) { c.onContactEnter(contact); }
  static void contactStay(Component& c, const Contact& contact) { c.onContactStay(contact); }
  static void contactExit(Component& c, const Contact& contact) { c.onContactExit(contact); }
};

}  // namespace platform
