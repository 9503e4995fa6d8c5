# The player's skater. The rig turns the model: Yaw for spins (about y),
# Pitch for flips (about z), Roll for rolls (about x, its scale z -1 shows the
# goofy stance). Body and Board are mirrored for the travel direction. The
# colliders sit on layer 0, so the skater's probes (layer 9) never see them.
# The ragdoll stays off until a bail; its limbs are joined at the hips.
# Practice runs ride the test pieces, which are laid out along +x.
object Skater
  component CSkater pitch=@Rig/Yaw/Pitch yaw=@Rig/Yaw roll=@Rig/Yaw/Pitch/Roll boardCollider=@BoardCollider pickupCollider=@PickupCollider practiceDirection=1
  component CCasModel
    SkaterRoot=@Rig/Yaw/Pitch/Roll/Body
    BoardRoot=@Rig/Yaw/Pitch/Roll/Board
    BlobShadow=@BlobShadow
    SkaterAnimator=@Rig/Yaw/Pitch/Roll/Body
    BoardAnimator=@Rig/Yaw/Pitch/Roll/Board
  object Rig
    object Yaw
      object Pitch
        object Roll
          object Body
            component Animator controller=Skater defaultState=Idle
            object Torso position=0,1.1,0 scale=0.4,0.7,0.25
              component MeshRenderer mesh=box color=#e0b050
            object Head position=0,1.65,0 scale=0.25,0.25,0.25
              component MeshRenderer mesh=box color=#f0c8a0
            object LegL position=-0.1,0.45,0 scale=0.15,0.8,0.15
              component MeshRenderer mesh=box color=#304060
            object LegR position=0.1,0.45,0 scale=0.15,0.8,0.15
              component MeshRenderer mesh=box color=#304060
          object Board position=0,0.08,0
            component Animator controller=Board poseTarget=Deck
            object Deck scale=0.8,0.03,0.22
              component MeshRenderer mesh=box color=#202020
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
  object Ragdoll active=false
    object Hips position=0,0.9,0
      component CapsuleCollider radius=0.15 height=0.4
      component CRagdollContact
      component Rigidbody mass=12 drag=0.1
    object Torso position=0,1.3,0
      component CapsuleCollider radius=0.15 height=0.5
      component CRagdollContact
      component Rigidbody mass=15 drag=0.1
      component ConeTwistJoint connectedBody=@Ragdoll/Hips anchor=0,-0.2,0 swingSpan1=30 swingSpan2=30 twistSpan=20
    object Head position=0,1.7,0
      component SphereCollider radius=0.13
      component CRagdollContact
      component Rigidbody mass=5 drag=0.1
      component ConeTwistJoint connectedBody=@Ragdoll/Torso anchor=0,-0.15,0 swingSpan1=40 swingSpan2=40 twistSpan=40
    object LegL position=-0.1,0.45,0
      component CapsuleCollider radius=0.08 height=0.8
      component CRagdollContact
      component Rigidbody mass=8 drag=0.1
      component ConeTwistJoint connectedBody=@Ragdoll/Hips anchor=0,0.4,0 swingSpan1=60 swingSpan2=30 twistSpan=10
    object LegR position=0.1,0.45,0
      component CapsuleCollider radius=0.08 height=0.8
      component CRagdollContact
      component Rigidbody mass=8 drag=0.1
      component ConeTwistJoint connectedBody=@Ragdoll/Hips anchor=0,0.4,0 swingSpan1=60 swingSpan2=30 twistSpan=10
