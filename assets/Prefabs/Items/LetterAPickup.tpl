# A pickup the endless special-pickup slots spawn; its look comes with the world.
object LetterAPickup tag=pickup
  component CTriggerPickup Type=5
