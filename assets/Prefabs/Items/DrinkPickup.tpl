# A pickup the endless special-pickup slots spawn; its look comes with the world.
object DrinkPickup tag=pickup
  component CTriggerPickup Type=2
