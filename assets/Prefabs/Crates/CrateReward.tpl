# One reward card of the crate reveal.
object CrateReward
  component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5
  component CMenuCrateReward SpecialClassCommon=#95A5A6 SpecialClassRare=#3498DB SpecialClassEpic=#9B59B6
    ButtonPanel=@Panel
    ButtonPop=@Panel
    fxCoin=@Effects/fxCoin
    fxDrink=@Effects/fxDrink
    fxGem=@Effects/fxGem
    fxClothingCommon=@Effects/fxClothingCommon
    fxClothingRare=@Effects/fxClothingRare
    fxClothingEpic=@Effects/fxClothingEpic
    fxTrickUnlock=@Effects/fxTrickUnlock
    fxTrickUpgrade=@Effects/fxTrickUpgrade
    fxPerkUpgrade=@Effects/fxPerkUpgrade
    fxCrateCommon=@Effects/fxCrateCommon
    fxCrateRare=@Effects/fxCrateRare
    fxCrateEpic=@Effects/fxCrateEpic
    RewardCoin=@Panel/RewardCoin
    RewardCoinLarge=@Panel/RewardCoinLarge
    RewardDrink=@Panel/RewardDrink
    RewardDrinkLarge=@Panel/RewardDrinkLarge
    RewardGemPortion=@Panel/RewardGemPortion
    RewardCoinPalletPortion=@Panel/RewardCoinPalletPortion
    RewardDrinkPalletPortion=@Panel/RewardDrinkPalletPortion
    RewardSpecial=@Panel/RewardSpecial
    RewardCrateEpic=@Panel/RewardCrateEpic
    RewardCrateRare=@Panel/RewardCrateRare
    RewardCrateCommon=@Panel/RewardCrateCommon
    CoinText=@Panel/RewardCoin/CoinText
    CoinLargeText=@Panel/RewardCoinLarge/CoinLargeText
    DrinkText=@Panel/RewardDrink/DrinkText
    DrinkLargeText=@Panel/RewardDrinkLarge/DrinkLargeText
    GemPortionText=@Panel/RewardGemPortion/GemPortionText
    CoinPalletPortionText=@Panel/RewardCoinPalletPortion/CoinPalletPortionText
    DrinkPalletPortionText=@Panel/RewardDrinkPalletPortion/DrinkPalletPortionText
    SpecialText=@Panel/RewardSpecial/SpecialText
    TypeText=@Panel/RewardSpecial/TypeText
    LevelText=@Panel/RewardSpecial/LevelText
    CrateEpicText=@Panel/RewardCrateEpic/CrateEpicText
    CrateRareText=@Panel/RewardCrateRare/CrateRareText
    CrateCommonText=@Panel/RewardCrateCommon/CrateCommonText
    CoinLargeCommon=@Panel/RewardCoinLarge/CoinLargeCommon
    CoinLargeRare=@Panel/RewardCoinLarge/CoinLargeRare
    CoinLargeEpic=@Panel/RewardCoinLarge/CoinLargeEpic
    DrinkLargeCommon=@Panel/RewardDrinkLarge/DrinkLargeCommon
    DrinkLargeRare=@Panel/RewardDrinkLarge/DrinkLargeRare
    DrinkLargeEpic=@Panel/RewardDrinkLarge/DrinkLargeEpic
    GemPortionImage=@Panel/RewardGemPortion/GemPortionImage
    CoinPalletPortionImage=@Panel/RewardCoinPalletPortion/CoinPalletPortionImage
    DrinkPalletPortionImage=@Panel/RewardDrinkPalletPortion/DrinkPalletPortionImage
    SpecialClassBand=@Panel/RewardSpecial/SpecialClassBand
    SkaterItemSwatch=@Panel/RewardSpecial/SkaterItemSwatch
    SkaterItemUpgrade=@Panel/RewardSpecial/SkaterItemUpgrade
    SkaterItemCasFace=@Panel/RewardSpecial/SkaterItemCasFace
    SkaterItemCasFacialHair=@Panel/RewardSpecial/SkaterItemCasFacialHair
    SkaterItemCasFacialAcc=@Panel/RewardSpecial/SkaterItemCasFacialAcc
    SkaterItemCasHatForward=@Panel/RewardSpecial/SkaterItemCasHatForward
    SkaterItemCasHatBackward=@Panel/RewardSpecial/SkaterItemCasHatBackward
    SkaterItemCasHatCrooked=@Panel/RewardSpecial/SkaterItemCasHatCrooked
    SkaterItemCasHatFun=@Panel/RewardSpecial/SkaterItemCasHatFun
    SkaterItemCasHair=@Panel/RewardSpecial/SkaterItemCasHair
    SkaterItemCasShirtLong=@Panel/RewardSpecial/SkaterItemCasShirtLong
    SkaterItemCasShirtLayered=@Panel/RewardSpecial/SkaterItemCasShirtLayered
    SkaterItemCasShirtShort=@Panel/RewardSpecial/SkaterItemCasShirtShort
    SkaterItemCasShirtTank=@Panel/RewardSpecial/SkaterItemCasShirtTank
    SkaterItemCasPantsLong=@Panel/RewardSpecial/SkaterItemCasPantsLong
    SkaterItemCasPantsMedium=@Panel/RewardSpecial/SkaterItemCasPantsMedium
    SkaterItemCasPantsShort=@Panel/RewardSpecial/SkaterItemCasPantsShort
    SkaterItemCasShoes=@Panel/RewardSpecial/SkaterItemCasShoes
    SkaterItemCasDeck=@Panel/RewardSpecial/SkaterItemCasDeck
    SkaterItemCasGrip=@Panel/RewardSpecial/SkaterItemCasGrip
    SkaterItemCasTrucks=@Panel/RewardSpecial/SkaterItemCasTrucks
    SkaterItemCasWheels=@Panel/RewardSpecial/SkaterItemCasWheels
    SkaterItemPerkScore=@Panel/RewardSpecial/SkaterItemPerkScore
    SkaterItemPerkMultiplier=@Panel/RewardSpecial/SkaterItemPerkMultiplier
    SkaterItemPerkOllie=@Panel/RewardSpecial/SkaterItemPerkOllie
    SkaterItemPerkRotation=@Panel/RewardSpecial/SkaterItemPerkRotation
    SkaterItemPerkCoin=@Panel/RewardSpecial/SkaterItemPerkCoin
    SkaterItemPerkDrink=@Panel/RewardSpecial/SkaterItemPerkDrink
    SkaterItemPerkCrate=@Panel/RewardSpecial/SkaterItemPerkCrate
    SkaterItemPerkContinue=@Panel/RewardSpecial/SkaterItemPerkContinue
    SkaterItemTrickManual=@Panel/RewardSpecial/SkaterItemTrickManual
    SkaterItemTrickGrind=@Panel/RewardSpecial/SkaterItemTrickGrind
    SkaterItemTrickSlide=@Panel/RewardSpecial/SkaterItemTrickSlide
    SkaterItemTrickFlipTrick=@Panel/RewardSpecial/SkaterItemTrickFlipTrick
    SkaterItemTrickGrab=@Panel/RewardSpecial/SkaterItemTrickGrab
    SkaterItemTrickFlipOrRoll=@Panel/RewardSpecial/SkaterItemTrickFlipOrRoll
    SkaterItemTrickTransfer=@Panel/RewardSpecial/SkaterItemTrickTransfer
    SkaterItemTrickWallplant=@Panel/RewardSpecial/SkaterItemTrickWallplant
    SkaterItemTrickWallpush=@Panel/RewardSpecial/SkaterItemTrickWallpush
  object Panel
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    component UiImage sprite=UI/panel color=#1E2630E8
    component UIPopScale amplitude=0.2 frequency=20 duration=0.3
    object RewardCoin active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Icon
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/coin color=#FFFFFFFF
      object CoinText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardCoinLarge active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object CoinLargeCommon active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#95A5A6
      object CoinLargeRare active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#3498DB
      object CoinLargeEpic active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#9B59B6
      object Icon
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=90,90
        component UiImage sprite=UI/coin color=#FFFFFFFF
      object CoinLargeText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardDrink active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Icon
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/drink color=#FFFFFFFF
      object DrinkText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardDrinkLarge active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object DrinkLargeCommon active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#95A5A6
      object DrinkLargeRare active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#3498DB
      object DrinkLargeEpic active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/panel color=#9B59B6
      object Icon
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=90,90
        component UiImage sprite=UI/drink color=#FFFFFFFF
      object DrinkLargeText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardGemPortion active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object GemPortionImage
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage color=#4DF2E6 fillMethod=vertical fillAmount=1 plain=fill
      object GemPortionText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardCoinPalletPortion active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object CoinPalletPortionImage
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage color=#F1C40F fillMethod=vertical fillAmount=1 plain=fill
      object CoinPalletPortionText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardDrinkPalletPortion active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object DrinkPalletPortionImage
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage color=#E74C3C fillMethod=vertical fillAmount=1 plain=fill
      object DrinkPalletPortionText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardSpecial active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object TypeText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,150 sizeDelta=-20,44
        component UiText text="" fontSize=30 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
      object SpecialClassBand active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,110 sizeDelta=40,40
        component UiImage color=#FFFFFF plain=bar
      object SkaterItemSwatch active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,-40 sizeDelta=50,50
        component UiImage color=#FFFFFF plain=fill
      object SkaterItemUpgrade active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,100 sizeDelta=40,40
        component UiImage sprite=UI/arrow color=#FFFFFFFF
      object SkaterItemCasFace active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/face color=#FFFFFFFF
      object SkaterItemCasFacialHair active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/beard color=#FFFFFFFF
      object SkaterItemCasFacialAcc active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/glasses color=#FFFFFFFF
      object SkaterItemCasHatForward active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/hat color=#FFFFFFFF
      object SkaterItemCasHatBackward active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/hat color=#FFFFFFFF
      object SkaterItemCasHatCrooked active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/hat color=#FFFFFFFF
      object SkaterItemCasHatFun active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/hat color=#FFFFFFFF
      object SkaterItemCasHair active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/hair color=#FFFFFFFF
      object SkaterItemCasShirtLong active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/top color=#FFFFFFFF
      object SkaterItemCasShirtLayered active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/top color=#FFFFFFFF
      object SkaterItemCasShirtShort active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/top color=#FFFFFFFF
      object SkaterItemCasShirtTank active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/top color=#FFFFFFFF
      object SkaterItemCasPantsLong active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/pants color=#FFFFFFFF
      object SkaterItemCasPantsMedium active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/pants color=#FFFFFFFF
      object SkaterItemCasPantsShort active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/pants color=#FFFFFFFF
      object SkaterItemCasShoes active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/shoes color=#FFFFFFFF
      object SkaterItemCasDeck active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/board color=#FFFFFFFF
      object SkaterItemCasGrip active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/board color=#FFFFFFFF
      object SkaterItemCasTrucks active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/board color=#FFFFFFFF
      object SkaterItemCasWheels active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/board color=#FFFFFFFF
      object SkaterItemPerkScore active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/perk_score color=#FFFFFFFF
      object SkaterItemPerkMultiplier active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/perk_multiplier color=#FFFFFFFF
      object SkaterItemPerkOllie active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/perk_ollie color=#FFFFFFFF
      object SkaterItemPerkRotation active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/perk_rotation color=#FFFFFFFF
      object SkaterItemPerkCoin active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/perk_coin color=#FFFFFFFF
      object SkaterItemPerkDrink active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/perk_drink color=#FFFFFFFF
      object SkaterItemPerkCrate active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/perk_crate color=#FFFFFFFF
      object SkaterItemPerkContinue active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/perk_continue color=#FFFFFFFF
      object SkaterItemTrickManual active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/trick_manual color=#FFFFFFFF
      object SkaterItemTrickGrind active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/trick_grind color=#FFFFFFFF
      object SkaterItemTrickSlide active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/trick_transfer color=#FFFFFFFF
      object SkaterItemTrickFlipTrick active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/trick_flip color=#FFFFFFFF
      object SkaterItemTrickGrab active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/trick_grab color=#FFFFFFFF
      object SkaterItemTrickFlipOrRoll active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/trick_spin color=#FFFFFFFF
      object SkaterItemTrickTransfer active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/trick_transfer color=#FFFFFFFF
      object SkaterItemTrickWallplant active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/goal_jump color=#FFFFFFFF
      object SkaterItemTrickWallpush active=false
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
        component UiImage sprite=UI/arrow color=#FFFFFFFF
      object SpecialText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-100 sizeDelta=-20,44
        component UiText text="" fontSize=30 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
      object LevelText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-150 sizeDelta=-20,40
        component UiText text="" fontSize=26 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardCrateEpic active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Icon
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/crate_epic color=#FFFFFFFF
      object CrateEpicText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardCrateRare active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Icon
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF
      object CrateRareText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
    object RewardCrateCommon active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      object Icon
        component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,60 sizeDelta=120,120
        component UiImage sprite=UI/crate_common color=#FFFFFFFF
      object CrateCommonText
        component RectTransform anchorMin=0,0.5 anchorMax=1,0.5 pivot=0.5,0.5 anchoredPosition=0,-80 sizeDelta=-20,60
        component UiText text="" fontSize=40 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
  object Effects
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    object fxCoin active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxDrink active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxGem active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxClothingCommon active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxClothingRare active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxClothingEpic active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxTrickUnlock active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxTrickUpgrade active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxPerkUpgrade active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxCrateCommon active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxCrateRare active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
    object fxCrateEpic active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=10,10
