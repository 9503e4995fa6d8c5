# The game's one scene: the root, the holder objects of the canvas, camera,
# ambience and skater, the skateshop scenery with its nodes, the crate
# displays' parents and effects, the endless special-pickup slots, and the
# roots of levels and test pieces. The game root adds the managers its
# loading steps name to their holders; the scene carries only those with
# fields to set here, and the scorer, whose frame callback keeps its place in
# the frame order.
object Main
  object Root
    component CGame
      SponsorSprites=[UI/sponsor_bolt UI/sponsor_flame UI/sponsor_wheel UI/sponsor_star]
      SkateshopObject=@Skateshop
      SkateshopMainNode=@Skateshop/Nodes/Main
      SkateshopOutfitsNode=@Skateshop/Nodes/Outfits
      SkateshopTricksNode=@Skateshop/Nodes/Tricks
      SkateshopInfoNode=@Skateshop/Nodes/Info
      SkateshopRecordsNode=@Skateshop/Nodes/Records
      SkateshopPracticeNode=@Skateshop/Nodes/Practice
      TricksPropsParent=@TricksProps
      TricksPropRailContainer=@TricksProps/Rail
      TricksPropPlatformContainer=@TricksProps/Platform
      TricksPropFanContainer=@TricksProps/Fan
      CrateNode=@Crates
      ContainerNode=@Crates/Containers
      CrateMenuTypePrefabs=[Prefabs/Crates/CratePackEpic Prefabs/Crates/CratePackRare Prefabs/Crates/CratePackCommon Prefabs/Crates/CrateEpic Prefabs/Crates/CrateRare Prefabs/Crates/CrateCommon]
      CrateEntering=[@CrateEffects/Entering0 @CrateEffects/Entering1 @CrateEffects/Entering2 @CrateEffects/Entering3 @CrateEffects/Entering4 @CrateEffects/Entering5]
      CrateIdle=[@CrateEffects/Idle0 @CrateEffects/Idle1 @CrateEffects/Idle2 @CrateEffects/Idle3 @CrateEffects/Idle4 @CrateEffects/Idle5]
      CrateOpening=[@CrateEffects/Opening0 @CrateEffects/Opening1 @CrateEffects/Opening2 @CrateEffects/Opening3 @CrateEffects/Opening4 @CrateEffects/Opening5]
      CrateOpen=[@CrateEffects/Open0 @CrateEffects/Open1 @CrateEffects/Open2 @CrateEffects/Open3 @CrateEffects/Open4 @CrateEffects/Open5]
      CrateTake=[@CrateEffects/Take0 @CrateEffects/Take1 @CrateEffects/Take2 @CrateEffects/Take3 @CrateEffects/Take4 @CrateEffects/Take5]
      EndlessSpecialPickups=[@SpecialPickups/Coin @SpecialPickups/LargeCoin @SpecialPickups/Drink @SpecialPickups/LetterS @SpecialPickups/LetterK @SpecialPickups/LetterA @SpecialPickups/LetterT @SpecialPickups/LetterE @SpecialPickups/CrateCommon @SpecialPickups/CrateRare @SpecialPickups/Career @SpecialPickups/CrateEpic]
      AmbienceObject=@AmbienceObject
      CameraObject=@CameraObject
      CanvasObject=@CanvasObject
      SkaterObject=@SkaterObject
      CanvasScalars=[@CanvasObject]
      xFormSplash=@CanvasObject/SafeArea/Splash
      pfbSplash=Prefabs/Menus/Splash
      LevelRoot=@LevelRoot
      TestPieceRoot=@TestPieceRoot
    component CCasManager skateshopCasModel=@Skateshop/SkateshopCasModel
      SkaterSkateshopPrefab=Prefabs/Skater/SkateshopSkater
      SkaterRagdollPrefab=Prefabs/Skater/RagdollSkater
    component CScoreManager
    component CSkyboxManager defaultSkyboxTexture=[Textures/Skies/DefaultSide Textures/Skies/DefaultUp Textures/Skies/DefaultDown]
  object CanvasObject active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1
    component Canvas sortingOrder=0
    component UiCanvasScaler referenceResolution=1280,720 screenMatchMode=expand
    component CanvasSafeAreaScaler canvas=@CanvasObject subMenuTransforms=[@CanvasObject/SafeArea]
    component CMenuManager
      xFormColorProfiles=@CanvasObject/ColorProfiles
      pfbColorProfiles=Prefabs/Menus/ColorProfiles
      xFormBgBackdrop=@CanvasObject/Backdrop
      pfbBgBackdrop=Prefabs/Menus/Backdrop
      CanvasHud=@CanvasObject/Hud
      xFormHud=@CanvasObject/Hud
      pfbHud=Prefabs/Menus/Hud
      CanvasHeader=@CanvasObject/SafeArea/Header
      xFormHeader=@CanvasObject/SafeArea/Header
      pfbHeader=Prefabs/Menus/Header
      xFormFooter=@CanvasObject/SafeArea/Footer
      pfbFooter=Prefabs/Menus/Footer
      xFormSettings=@CanvasObject/SafeArea/Settings
      pfbSettings=Prefabs/Menus/Settings
      CanvasShop=@CanvasObject/SafeArea/Shop
      xFormShop=@CanvasObject/SafeArea/Shop
      pfbShop=Prefabs/Menus/Shop
      xFormDailyChallenge=@CanvasObject/SafeArea/DailyChallenge
      pfbDailyChallenge=Prefabs/Menus/DailyChallenge
      xFormAd=@CanvasObject/SafeArea/Ad
      pfbAd=Prefabs/Menus/Ad
      xFormRunStats=@CanvasObject/SafeArea/RunStats
      pfbRunStats=Prefabs/Menus/RunStats
      CanvasControls=@CanvasObject/SafeArea/Controls
      xFormControls=@CanvasObject/SafeArea/Controls
      pfbControls=Prefabs/Menus/Controls
      CanvasIAP=@CanvasObject/SafeArea/IapDetail
      xFormIapDetail=@CanvasObject/SafeArea/IapDetail
      pfbIapDetail=Prefabs/Menus/IapDetail
      menuFrontEnd=@CanvasObject/SafeArea/FrontEnd
      menuCrate=@CanvasObject/SafeArea/Crate
      menuEntry=@CanvasObject/SafeArea/Entry
      menuPause=@CanvasObject/SafeArea/Pause
      menuEnd=@CanvasObject/SafeArea/End
      DebugPanel=@CanvasObject/SafeArea/DebugPanel
      memoryAmountText=@CanvasObject/SafeArea/DebugPanel/Memory
      heapAmountText=@CanvasObject/SafeArea/DebugPanel/Heap
    # Drawn in this order: the backdrop, the HUD, the pages, the bars, the
    # popups, the splash. All but the backdrop and the HUD keep to the
    # screen's safe area.
    object ColorProfiles
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    object Backdrop
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    object Hud
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    object SafeArea
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object FrontEnd
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component CMenuFrontEnd
          xFormMainMenu=@CanvasObject/SafeArea/FrontEnd/MainMenu
          pfbMainMenu=Prefabs/Menus/MainMenu
          xFormRecords=@CanvasObject/SafeArea/FrontEnd/Records
          pfbRecords=Prefabs/Menus/Records
        object MainMenu
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Records
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Entry
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component CMenuEntry
          xFormSelectSpot=@CanvasObject/SafeArea/Entry/SelectSpot
          pfbSelectSpot=Prefabs/Menus/SelectSpot
          xFormPerksUpsell=@CanvasObject/SafeArea/Entry/PerksUpsell
          pfbPerksUpsell=Prefabs/Menus/PerksUpsell
          xFormLoading=@CanvasObject/SafeArea/Entry/Loading
          pfbLoading=Prefabs/Menus/Loading
          xFormCareerCameras=@CanvasObject/SafeArea/Entry/CareerCameras
          pfbCareerCameras=Prefabs/Menus/CareerCameras
        object SelectSpot
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object PerksUpsell
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Loading
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object CareerCameras
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Pause
        component CMenuPause
      object End
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component CMenuEnd
          xFormUnlock=@CanvasObject/SafeArea/End/Unlock
          pfbUnlock=Prefabs/Menus/Unlock
        object Unlock
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Crate
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component CMenuCrate
          CanvasCrate=@CanvasObject/SafeArea/Crate
          xFormCrateMain=@CanvasObject/SafeArea/Crate/Main
          pfbCrateMain=Prefabs/Menus/CrateMain
          xFormCrateRewards=@CanvasObject/SafeArea/Crate/Rewards
          pfbCrateRewards=Prefabs/Menus/CrateRewards
          xFormCrateReveal=@CanvasObject/SafeArea/Crate/Reveal
          pfbCrateReveal=Prefabs/Menus/CrateReveal
        object Main
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Rewards
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Reveal
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Shop
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object RunStats
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Settings
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object DailyChallenge
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Ad
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Footer
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Header
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Controls
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object IapDetail
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object DebugPanel active=false
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-16,96 sizeDelta=260,64
        component UiImage color=#101418C0 raycastTarget=false
        object Memory
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=-12,0
          component UiText text="" fontSize=20 alignment=left
        object Heap
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=-12,0
          component UiText text="" fontSize=20 alignment=left
      object Splash
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    object CrossPromo
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component VantorCrossPromo pfbScreens=Prefabs/CrossPromo/Screens
  # The camera rig follows the skater; the camera hangs under it at a follow
  # view's offset, or leaves it for a fixed view.
  object CameraObject
    component CCameraManager MoveFunction=4 GameCamera=@CameraObject/GameCamera CameraTransform=@CameraObject/GameCamera
    object GameCamera tag=MainCamera position=0,1.25,-7
      component Camera fieldOfView=55 nearClipPlane=0.3 farClipPlane=400
      component AudioListener
  object Sky
    component RenderSettings ambientSkyColor=#7A90AE ambientEquatorColor=#646C75 ambientGroundColor=#3E3B36
      fog=true
      fogColor=#C9D6E2
      fogStartDistance=40
      fogEndDistance=220
    component Skybox skyColor=#3F7FD9 horizonColor=#CFE0EE groundColor=#6B665F exponent=1.6
  # The area profiles with their suns (generated from assets/Effects/Areas.txt).
  template Managers/Ambience name=AmbienceObject
  template Prefabs/Skater/Skater name=SkaterObject
  # The shop scenery: a 40 m stretch of street whose right join is the world
  # origin, the first piece of every streets run, with the shop's building
  # behind the line; the menu's cameras stand inside the shop (x -32 to -25,
  # z 10 to 13) looking back into it, and the model's nodes stand in front of them.
  object Skateshop position=-40,0,0
    component CEndlessPiece layer=STREETS width=40
      record CheckpointsData ObjectName=EndlessCheckpoint Path="Prefabs/Checkpoints/" Position=0,0,0 CheckpointLocation=LEFT CheckpointTerrainSound=3 CheckpointAmbienceSound=3
      record CheckpointsData ObjectName=EndlessCheckpoint Path="Prefabs/Checkpoints/" Position=40,0,0 CheckpointLocation=RIGHT CheckpointTerrainSound=3 CheckpointAmbienceSound=3
    component CContainer
      record StaticData ObjectName=SkateshopStreet Path="Prefabs/Shop/" ObjectType=BUILDINGS
      record StaticData ObjectName=SkateshopPractice Path="Prefabs/Shop/" ObjectType=BUILDINGS Position=-100,0,0
    object checkpoints
    object static
      object buildings
    object Nodes
      object Main position=12.6,0,17.2 rotation=0,195,0
      object Outfits position=4.8,0,10.6 rotation=0,90,0
      object Tricks position=13.6,0,18.2 rotation=0,200,0
      object Info position=13.8,0,17.4 rotation=0,205,0
      object Records position=-922.3,0,2.4 rotation=0,195,0
      # Practice rides west from the shop's door into the practice area.
      object Practice position=36,0,0
    object SkateshopCasModel
      component CCasModel BlobShadow=@Skateshop/SkateshopCasModel/BlobShadow
      object BlobShadow
  object TricksProps active=false
    object Rail
      component CContainer
    object Platform
      component CContainer
    object Fan
      component CContainer
  # The crate screens' stage, framed by the crate camera.
  object Crates position=-1061.5,0,1.2
    object Containers
  object CrateEffects
    object Entering0
    object Entering1
    object Entering2
    object Entering3
    object Entering4
    object Entering5
    object Idle0
    object Idle1
    object Idle2
    object Idle3
    object Idle4
    object Idle5
    object Opening0
    object Opening1
    object Opening2
    object Opening3
    object Opening4
    object Opening5
    object Open0
    object Open1
    object Open2
    object Open3
    object Open4
    object Open5
    object Take0
    object Take1
    object Take2
    object Take3
    object Take4
    object Take5
  object SpecialPickups
    template Prefabs/Items/SpecialPickupSlot name=Coin
    template Prefabs/Items/SpecialPickupSlot name=LargeCoin
    template Prefabs/Items/SpecialPickupSlot name=Drink
    template Prefabs/Items/SpecialPickupSlot name=LetterS
    template Prefabs/Items/SpecialPickupSlot name=LetterK
    template Prefabs/Items/SpecialPickupSlot name=LetterA
    template Prefabs/Items/SpecialPickupSlot name=LetterT
    template Prefabs/Items/SpecialPickupSlot name=LetterE
    template Prefabs/Items/SpecialPickupSlot name=CrateCommon
    template Prefabs/Items/SpecialPickupSlot name=CrateRare
    template Prefabs/Items/SpecialPickupSlot name=Career
    template Prefabs/Items/SpecialPickupSlot name=CrateEpic
  object LevelRoot
  # Test pieces stand clear of the shop's street, which ends at the origin.
  object TestPieceRoot position=40,0,0
