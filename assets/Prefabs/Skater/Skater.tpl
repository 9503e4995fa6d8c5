# The player's skater. The rig turns the model: Yaw for spins (about y),
# Pitch for flips (about z), Roll for rolls (about x, its scale z -1 shows the
# goofy stance). Body and Board are mirrored for the travel direction. The
# colliders sit on layer 0, so the skater's probes (layer 9) never see them.
# On a bail the wardrobe throws its ragdoll copy in the skater's place.
object Skater
  component CSkater pitch=@Rig/Yaw/Pitch yaw=@Rig/Yaw roll=@Rig/Yaw/Pitch/Roll boardCollider=@BoardCollider pickupCollider=@PickupCollider
  component CCasModel
    SkaterRoot=@Rig/Yaw/Pitch/Roll/Body
    SkaterPrefab=Prefabs/CAS/Character
    SkaterAnimatorController=Skater
    BoardRoot=@Rig/Yaw/Pitch/Roll/Board
    BoardPrefab=Prefabs/CAS/Board
    BoardAnimatorController=Board
    BlobShadow=@BlobShadow
  object Rig
    object Yaw
      object Pitch
        object Roll
          # The wardrobe's character is made here and dressed from the save;
          # its joints are those the effects and the animation states look for.
          object Body
          # The board with its deck, grip, trucks and wheels is made here.
          object Board position=0,0.11,0
  object BoardCollider tag=Player position=0,0.15,0
    component BoxCollider isTrigger=true size=0.8,0.3,0.3
    component Rigidbody isKinematic=true useGravity=false
    component CSkaterColliderBoard
  object PickupCollider tag=Player position=0,0.9,0
    component SphereCollider isTrigger=true radius=0.6
    component Rigidbody isKinematic=true useGravity=false
    component CSkaterColliderPickups
  object BlobShadow position=0,0.01,0 scale=0.9,0.01,0.4
    component MeshRenderer mesh=cylinder color=#00000080
