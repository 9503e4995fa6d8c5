# A pickup the endless special-pickup slots spawn; its look comes with the world.
object CrateCommonPickup tag=pickup
  component CTriggerPickup Type=8
