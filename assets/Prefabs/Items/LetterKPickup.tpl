# A pickup the endless special-pickup slots spawn; its look comes with the world.
object LetterKPickup tag=pickup
  component CTriggerPickup Type=4
