# A pickup the endless special-pickup slots spawn; its look comes with the world.
object CoinPickup tag=pickup
  component CTriggerPickup Type=0
